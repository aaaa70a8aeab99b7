# The unbound viewers travel inside bind, so that it needs no other file.

        .macro  carry name, file
        .globl  \name, \name\()Size
\name:  .incbin "\file"
1:      .balign 4
\name\()Size:
        .long   1b - \name
        .endm

        .section .rodata
        carry   dosViewer, dos-viewer.bin
        carry   terminalViewer, terminal-viewer

        .section .note.GNU-stack, "", @progbits
