; VREAD.COM: prints what the resident Varnel stand-in has recorded, one line
; per request with its registers on entry, then the mode bits it holds for
; each port:
;
;   request AX=F4FF BX=0000 CX=0000 DX=0001 SI=0000 DI=0000
;   COM2=C0 BOTH
;
; Option /R then clears the record and the settings. Errorlevel 1 when the
; stand-in is not resident. 8086 code and DOS 2.0 calls only.

bits 16
cpu 8086
org 100h

%include "standin.inc"

start:
    cld
    mov ax, 3514h               ; INT 21h AH=35h: get vector AL in ES:BX
    int 21h
    sub bx, standin_size        ; es:bx = the stand-in's data, if it is there
    jc not_resident
    mov di, bx
    mov si, signature
    mov cx, 8
    repe cmpsb
    jne not_resident

    ; The requests recorded.
    mov cx, [es:bx + standin.count]
    cmp cx, LOG_MAX
    jbe .log_size
    mov cx, LOG_MAX
.log_size:
    lea si, [bx + standin.log]
.request:
    jcxz .requests_done
    mov dx, text_request
    call write_text
    mov di, register_names
.register:
    mov dx, di
    call write_text             ; " AX=" and so on
    mov ax, [es:si]
    call write_hex_word
    add si, 2
    add di, 5
    cmp di, register_names_end
    jb .register
    call write_line_end
    loop .request
.requests_done:
    mov ax, [es:bx + standin.count]
    sub ax, LOG_MAX
    jbe .ports
    mov dx, text_unrecorded
    call write_text
    call write_hex_word
    call write_line_end

    ; The setting held for each port.
.ports:
    xor si, si
.port:
    mov dx, text_com
    call write_text
    mov dl, '1'
    add dx, si
    call write_char
    mov dl, '='
    call write_char
    mov al, [es:bx + standin.settings + si]
    cmp al, NOT_SET
    jne .port_set
    mov dx, text_not_set
    call write_text
    jmp .port_done
.port_set:
    call write_hex_byte
    mov dx, text_unknown
    mov di, mode_names
.mode:
    cmp al, [di]
    je .mode_found
    add di, 10
    cmp di, mode_names_end
    jb .mode
    jmp .mode_write
.mode_found:
    lea dx, [di + 1]
.mode_write:
    call write_text
.port_done:
    call write_line_end
    inc si
    cmp si, 4
    jb .port

    ; /R: clear the record and the settings.
    mov si, 81h
    mov cl, [80h]
    xor ch, ch
.option:
    jcxz .done
    lodsb
    dec cx
    and al, 0DFh
    cmp al, 'R'
    jne .option
    mov word [es:bx + standin.count], 0
    mov al, NOT_SET
    lea di, [bx + standin.settings]
    mov cx, 4
    rep stosb
.done:
    mov ax, 4C00h
    int 21h

not_resident:
    mov dx, text_not_resident
    call write_text
    mov ax, 4C01h
    int 21h

; Writes the NUL-ended text at DS:DX. Clobbers DX.
write_text:
    push si
    push ax
    mov si, dx
.next:
    lodsb
    test al, al
    jz .end
    mov dl, al
    call write_char
    jmp .next
.end:
    pop ax
    pop si
    ret

write_line_end:
    mov dx, text_line_end
    jmp write_text

; Writes DL. INT 21h AH=02h: character to standard output. Clobbers nothing.
write_char:
    push ax
    mov ah, 2
    int 21h
    pop ax
    ret

; Writes AX (write_hex_word) or AL (write_hex_byte) in hex. Clobbers DX.
write_hex_word:
    push ax
    mov al, ah
    call write_hex_byte
    pop ax
write_hex_byte:
    push ax
    push cx
    mov cl, 4
    mov ah, al
    shr al, cl
    call .digit
    mov al, ah
    and al, 0Fh
    call .digit
    pop cx
    pop ax
    ret
.digit:
    add al, '0'
    cmp al, '9'
    jbe .write
    add al, 'A' - '9' - 1
.write:
    mov dl, al
    jmp write_char

signature: standin_signature
text_request: db "request", 0
register_names:
    db " AX=", 0, " BX=", 0, " CX=", 0, " DX=", 0, " SI=", 0, " DI=", 0
register_names_end:
text_unrecorded: db "requests not recorded: ", 0
text_com: db "COM", 0
text_not_set: db "-- not set", 0
text_unknown: db " ?", 0
mode_names:
    db 80h, " SEND", 0, 0, 0, 0
    db 40h, " RECEIVE", 0
    db 0C0h, " BOTH", 0, 0, 0, 0
    db 00h, " NONE", 0, 0, 0, 0
mode_names_end:
text_line_end: db 13, 10, 0
text_not_resident: db "Varnel stand-in not resident", 13, 10, 0
