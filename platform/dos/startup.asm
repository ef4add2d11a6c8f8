; KLEV.COM startup. DOS enters at offset 100h with CS = DS = ES = SS = the
; PSP and SP near the top of the segment.
;
; In: nothing but the PSP. Out: never returns; ends the process through
; dos_entry, or with errorlevel 1 on a processor older than the 80386.
; Everything up to the processor check is 8086 code, so that an 8086, 8088
; or 80286 gets a message instead of a crash.

bits 16
cpu 8086

; nasm 2.16.02 and later warn of every relocation the linker resolves across
; sections. Both here are sound: klev.ld links the startup and the C++ code
; into one flat image at 100h, and ld stops on any address that does not fit.
%if __?NASM_VERSION_ID?__ >= 0x02100200
[warning -reloc-abs-word]
[warning -reloc-rel-dword]
%endif

extern dos_entry

section .startup progbits alloc exec nowrite align=1

global _start
_start:
    ; FLAGS bits 12-15 are the top nibble of AH after pushf / pop ax.
    pushf                       ; FLAGS as DOS left them, restored below
    pushf
    pop ax
    and ah, 0x0F                ; try to clear bits 12-15
    push ax
    popf
    pushf
    pop ax
    cmp ah, 0xF0                ; 8086 to 80186: they always read back as 1
    jae .old_processor
    or ah, 0xF0                 ; try to set them
    push ax
    popf
    pushf
    pop ax
    popf
    test ah, 0xF0               ; 80286 in real mode: they always read back as 0
    jz .old_processor

cpu 386
    cld
    movzx esp, sp               ; C++ code addresses the stack through ESP
    call dword dos_entry        ; its functions return with a 32-bit RET

cpu 8086
.old_processor:
    mov ah, 0x40                ; INT 21h AH=40h: write CX bytes at DS:DX to handle BX
    mov bx, 1
    mov cx, old_processor_text.length
    mov dx, old_processor_text
    int 0x21
    mov ax, 0x4C01              ; INT 21h AH=4Ch: end process, errorlevel 1
    int 0x21

old_processor_text:
    db "KLEV needs an 80386 or later", 13, 10
.length equ $ - old_processor_text

global startup_end              ; for bench/size
startup_end:

section .note.GNU-stack noalloc noexec nowrite progbits
