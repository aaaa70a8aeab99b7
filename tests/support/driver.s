# DRIVER.COM runs READER.EXE under a script. Whenever the reader waits, the driver appends the screen
# to SCREENS and lets the next event of SCRIPT happen. The printer goes to PRINTED, and the return
# code to CODE: FFh if the script ran out first.

        .intel_syntax noprefix
        .code16
        .globl  _start

        .macro  dos function
        mov     ax, \function
        int     0x21
        .endm

        .macro  hook number, handler, previous
        dos     0x3500+\number
        mov     [\previous], bx
        mov     [\previous + 2], es
        mov     dx, offset \handler
        dos     0x2500+\number
        .endm

        .macro  create name             # leaves the handle in BX
        mov     dx, offset \name
        xor     cx, cx
        dos     0x3C00
        mov     bx, ax
        .endm

_start: mov     sp, 0x4000
        mov     bx, 0x400               # keeps 16 KB, and frees the rest for the reader
        dos     0x4A00

        mov     dx, offset scriptName
        dos     0x3D00
        mov     bx, ax
        mov     cx, 0x2000
        mov     dx, offset script
        dos     0x3F00
        add     [scriptEnd], ax

        create  screensName
        mov     [screensHandle], bx
        create  printedName
        cmp     byte ptr [printerFails], 0
        je      1f
        dos     0x3D00                  # the same file, for reading only
        mov     bx, ax
1:      mov     cx, 4
        dos     0x4600

        mov     ah, 0x0F                # setting the mode that is already set clears the screen
        int     0x10
        cmp     al, 7
        jne     1f
        mov     word ptr [videoSegment], 0xB000
1:      mov     ah, 0x00
        int     0x10
        mov     cx, 0x0607
        mov     ah, 0x01
        int     0x10

        hook    0x33, onMouse, realMouse
        cmp     byte ptr [hasMouse], 0
        jne     1f
        push    ds
        xor     dx, dx
        mov     ds, dx
        dos     0x2533
        pop     ds
1:      hook    0x21, onDos, realDos

        push    cs
        pop     es
        mov     [execBlock + 4], cs
        mov     bx, offset execBlock
        mov     dx, offset readerName
        dos     0x4B00
        dos     0x4D00
        mov     [returnCode], al
        call    saveScreen
        create  codeName
        mov     cx, 1
        mov     dx, offset returnCode
        dos     0x4000

        lds     dx, [realDos]
        dos     0x2521
        dos     0x4C00

onDos:  cmp     ah, 0x0B
        je      onPoll
        cmp     ah, 0x07
        je      onRead
        cmp     ah, 0x08
        je      onRead
        cmp     ah, 0x02
        jne     toDos
        cmp     dl, 0x07
        jne     toDos
        inc     byte ptr cs:[bells]
toDos:  jmp     dword ptr cs:[realDos]

onPoll: cmp     byte ptr cs:[keyBytes], 0
        jne     toDos
        cmp     byte ptr cs:[hasMouse], 0
        je      1f
        cmp     dword ptr cs:[presses], 0       # both buttons and the motion
        jne     toDos
1:      call    nextEvent
        jmp     toDos

onRead: sub     byte ptr cs:[keyBytes], 1
        jnc     toDos
        inc     byte ptr cs:[keyBytes]
        call    nextEvent
        jmp     onRead

# The real driver answers the reset; the counts come from the script.
onMouse:
        cmp     ax, 0x05
        je      1f
        cmp     ax, 0x0B
        je      2f
        jmp     dword ptr cs:[realMouse]
1:      mov     al, 0
        xchg    al, cs:[presses + bx]
        mov     bx, ax
        mov     ax, cs:[buttons]
        iret
2:      mov     cx, 99                  # sideways, which must not matter
        xor     dx, dx
        xchg    dx, cs:[motion]
        iret

nextEvent:
        pusha
        push    ds
        push    cs
        pop     ds
        mov     si, [scriptAt]
        cmp     si, [scriptEnd]
        jb      1f
        dos     0x4CFF
1:      add     word ptr [scriptAt], 8
        call    saveScreen
        mov     ax, [si + 2]
        add     [presses], ax
        mov     ax, [si + 4]
        mov     [buttons], ax
        mov     ax, [si + 6]
        add     [motion], ax
        mov     cx, [si]
        jcxz    3f
        test    cl, cl
        jnz     2f
        inc     byte ptr [keyBytes]     # an extended key is read as two bytes
2:      inc     byte ptr [keyBytes]
        mov     ah, 0x05                # into the keyboard's buffer
        int     0x16
3:      pop     ds
        popa
        ret

saveScreen:
        mov     bh, 0
        mov     ah, 0x03
        int     0x10
        xchg    dl, dh
        xchg    cl, ch
        mov     [cursor], dx
        mov     [cursor + 2], cx
        push    0x40
        pop     ds
        mov     al, ds:[0x66]           # the BIOS's copy of the colour register
        and     al, 0x0F
        mov     cs:[border], al

        mov     bx, cs:[screensHandle]
        mov     ds, cs:[videoSegment]
        xor     dx, dx
        mov     cx, 4000
        dos     0x4000
        push    cs
        pop     ds
        mov     dx, offset cursor
        mov     cx, 6
        dos     0x4000
        ret

readerName:     .asciz  "READER.EXE"
scriptName:     .asciz  "SCRIPT"
screensName:    .asciz  "SCREENS"
printedName:    .asciz  "PRINTED"
codeName:       .asciz  "CODE"

execBlock:      .word   0, commandTail, 0, 0, 0, 0, 0
realDos:        .long   0
realMouse:      .long   0
videoSegment:   .word   0xB800
screensHandle:  .word   0
returnCode:     .byte   0

keyBytes:       .byte   0               # not yet read
presses:        .byte   0, 0
motion:         .word   0
buttons:        .word   0

cursor:         .byte   0, 0, 0, 0      # row, column, first and last scan line
border:         .byte   0
bells:          .byte   0

scriptAt:       .word   events
scriptEnd:      .word   script

script:
hasMouse:       .byte   0
printerFails:   .byte   0
commandTail:    .space  128
events:
