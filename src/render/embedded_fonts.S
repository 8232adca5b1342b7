/* The three TrueType faces that are part of the program's own data, taken at
   build time from the Debian packages fonts-roboto-unhinted and fonts-noto-core. */

    .section .rodata.pq_fonts, "a"

    .balign 16
    .globl pq_font_roboto_regular_begin
    .globl pq_font_roboto_regular_end
pq_font_roboto_regular_begin:
    .incbin "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"
pq_font_roboto_regular_end:

    .balign 16
    .globl pq_font_roboto_bold_begin
    .globl pq_font_roboto_bold_end
pq_font_roboto_bold_begin:
    .incbin "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf"
pq_font_roboto_bold_end:

    .balign 16
    .globl pq_font_noto_hebrew_begin
    .globl pq_font_noto_hebrew_end
pq_font_noto_hebrew_begin:
    .incbin "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf"
pq_font_noto_hebrew_end:
