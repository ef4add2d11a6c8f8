; VARNEL.COM: a resident stand-in for the Varnel Interface, for KLEV's tests
; and demo. Hooks INT 14h and serves two functions; every other goes on to
; the handler that was there before.
;
;   AX=F4FFh  probe. Answers AX=0000h (see the options) and returns
;             BX=B1B1h CX=C1C1h SI=5151h DI=D1D1h.
;   AH=FEh    set flow control: keeps AL for port DX (0 to 3) and returns
;             AX=FFFFh BX=B2B2h CX=C2C2h SI=5252h DI=D2D2h, carry set, all of
;             which KLEV must ignore.
; Both are recorded with their registers on entry; VREAD prints the record.
;
; Options: /C answer the probe with carry set, /N answer it with AX=0001h,
; /U leave the probe untouched. 8086 code and DOS 2.0 calls only.

bits 16
cpu 8086
org 100h

%include "standin.inc"

start:
    jmp install

data:
    istruc standin
    at standin.signature
        standin_signature
    at standin.answer
        db ANSWER_PRESENT
    at standin.settings
        times 4 db NOT_SET
    at standin.count
        dw 0
    at standin.log
        times LOG_MAX * LOG_ENTRY db 0
    at standin.old_vector
        dd 0
    iend

; INT 14h. In: AX, DX as above. Out: as above for our functions; the
; previous handler's for the rest. Clobbers nothing it does not answer in.
handler:
    cmp ax, 0F4FFh
    je .ours
    cmp ah, 0FEh
    je .ours
    jmp far [cs:data + standin.old_vector]
.ours:
    sti
    push ds
    push bp
    push cs
    pop ds
    mov bp, [data + standin.count]
    inc word [data + standin.count]
    jnz .counted
    dec word [data + standin.count]
.counted:
    cmp bp, LOG_MAX
    jae .recorded
    push ax
    mov ax, LOG_ENTRY
    push dx
    mul bp
    pop dx
    mov bp, ax
    pop ax
    add bp, data + standin.log
    mov [ds:bp + 0], ax
    mov [ds:bp + 2], bx
    mov [ds:bp + 4], cx
    mov [ds:bp + 6], dx
    mov [ds:bp + 8], si
    mov [ds:bp + 10], di
.recorded:
    cmp ah, 0FEh
    je .set

    cmp byte [data + standin.answer], ANSWER_UNTOUCHED
    jne .answer_probe
    pop bp
    pop ds
    iret                        ; flags as the caller had them
.answer_probe:
    mov bx, 0B1B1h
    mov cx, 0C1C1h
    mov si, 5151h
    mov di, 0D1D1h
    xor ax, ax
    cmp byte [data + standin.answer], ANSWER_NONZERO
    jne .probe_ax_done
    inc ax
.probe_ax_done:
    cmp byte [data + standin.answer], ANSWER_CARRY
    pop bp
    pop ds
    je .return_carry
    clc
    retf 2
.return_carry:
    stc
    retf 2

.set:
    cmp dx, 4
    jae .set_kept
    mov bx, dx
    mov [data + standin.settings + bx], al
.set_kept:
    mov ax, 0FFFFh
    mov bx, 0B2B2h
    mov cx, 0C2C2h
    mov si, 5252h
    mov di, 0D2D2h
    pop bp
    pop ds
    stc
    retf 2

resident_end:

; ---- not resident ----

install:
    mov si, 81h                 ; the command tail: options are /C, /N, /U
    mov cl, [80h]
    xor ch, ch
.option:
    jcxz .options_done
    lodsb
    dec cx
    and al, 0DFh                ; upper case
    mov bl, ANSWER_CARRY
    cmp al, 'C'
    je .set_answer
    mov bl, ANSWER_NONZERO
    cmp al, 'N'
    je .set_answer
    mov bl, ANSWER_UNTOUCHED
    cmp al, 'U'
    jne .option
.set_answer:
    mov [data + standin.answer], bl
    jmp .option
.options_done:

    mov ax, 3514h               ; INT 21h AH=35h: get vector AL in ES:BX
    int 21h
    mov [data + standin.old_vector], bx
    mov [data + standin.old_vector + 2], es

    mov ax, 2514h               ; INT 21h AH=25h: set vector AL to DS:DX
    mov dx, handler
    int 21h

    mov bl, [data + standin.answer]
    xor bh, bh
    shl bx, 1
    mov dx, [answer_texts + bx]
    mov ah, 9                   ; INT 21h AH=09h: write the $-ended text at DS:DX
    int 21h

    mov ax, 3100h               ; INT 21h AH=31h: stay resident, DX paragraphs
    mov dx, (resident_end - $$ + 100h + 15) / 16
    int 21h

answer_texts:
    dw text_present, text_carry, text_nonzero, text_untouched
text_present:
    db "Varnel stand-in resident: probe answers AX=0000h", 13, 10, "$"
text_carry:
    db "Varnel stand-in resident: probe answers AX=0000h, carry set", 13, 10, "$"
text_nonzero:
    db "Varnel stand-in resident: probe answers AX=0001h", 13, 10, "$"
text_untouched:
    db "Varnel stand-in resident: probe left untouched", 13, 10, "$"
