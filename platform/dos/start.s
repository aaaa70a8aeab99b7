# The first bytes of the image, and the way from DOS into C++. CS, DS, ES and SS are one segment.

        .intel_syntax noprefix
        .code16
        .arch   i8086                   # until the processor is known

        .section .entry, "ax"
        .globl  entryJump, boundHeader
entryJump:
        .byte   0xE9                    # spelled out, so that it is never shortened
        .word   start - (. + 2)
boundHeader:
        .space  39                      # image::headerSize, for bind to fill

        .text
        # Of the two top flags, an 8086 holds both set and a 286 both clear. A 386 can set the
        # lower one alone.
start:  pushf
        mov     ax, 0x4000
        push    ax
        popf
        pushf
        pop     ax
        popf
        and     ah, 0xC0
        cmp     ah, 0x40
        je      have386

        mov     dx, offset needs386
        mov     ah, 0x09                # write the text up to the '$'
        int     0x21
        mov     ax, 0x4C01              # end with return code 1
        int     0x21

        .arch   i386
have386:
        and     esp, 0xFFFC             # the compiler addresses through all 32 bits of ESP
        cld
        data32 call runViewer

needs386:
        .ascii  "This program needs a 386 or newer processor.\r\n$"
