/* The unbound viewer: one flat image at offset 100h, with the records to follow its last byte. */

ENTRY(entryJump)

SECTIONS
{
    pspCommandArea = 0x80;

    /* Nothing zeroes memory at the start, so .bss is stored like any other data. */
    .image 0x100 : {
        KEEP(*(.entry))
        *(.rodata .rodata.* .data .data.* .bss .bss.*)
        *(.text .text.*)
    }
    boundRecords = .;

    .constructors : { KEEP(*(.init_array* .ctors*)) }
    .linkage : { *(.got* .igot* .iplt .rel.*) }

    /DISCARD/ : { *(.comment .note.*) }
}

ASSERT(SIZEOF(.constructors) == 0, "nothing runs constructors: make statics constinit")
ASSERT(SIZEOF(.linkage) == 0, "nothing relocates the image")
ASSERT(64 + SIZEOF(.image) <= 8192, "with its MZ header the viewer takes more than 8,192 bytes")
