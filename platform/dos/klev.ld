/* KLEV.COM: one segment, loaded by DOS at offset 100h behind the PSP. The
   startup comes first, since DOS enters at the first byte of the image. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

psp_command_tail = 0x80;

SECTIONS
{
    . = 0x100;
    .text : {
        KEEP(*(.startup))
        *(.text .text.*)
    }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    image_end = .;

    /* Nothing would zero it: the image has none. */
    .bss (NOLOAD) : { *(.bss .bss.* COMMON) }
    /* Nothing would run them. */
    .init_array : { *(.init_array .init_array.* .ctors .ctors.*) }

    /DISCARD/ : {
        *(.eh_frame .eh_frame_hdr .note .note.* .comment .fini_array* .dtors)
    }
}
ASSERT(SIZEOF(.bss) == 0, "KLEV.COM has no .bss: give static data an initial value")
ASSERT(SIZEOF(.init_array) == 0, "KLEV.COM runs no static constructors")
ASSERT(image_end <= 0xFF00, "KLEV.COM does not fit in one segment with its stack")
