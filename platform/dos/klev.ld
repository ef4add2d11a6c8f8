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

    /* Not in the file: startup.asm zeroes it. */
    .bss (NOLOAD) : {
        bss_start = .;
        *(.bss .bss.* COMMON)
        bss_end = .;
    }

    /DISCARD/ : {
        *(.eh_frame .eh_frame_hdr .note .note.* .comment .init_array* .fini_array* .ctors .dtors)
    }
}
ASSERT(image_end <= 0xFF00, "KLEV.COM does not fit in one segment with its stack")
