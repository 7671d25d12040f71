/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The firmware's place in the micro:bit's memory: flash from 0, and the 16 KiB of RAM both boards have. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 256K
    RAM (rwx)  : ORIGIN = 0x20000000, LENGTH = 16K
}
SECTIONS
{
    .text : { KEEP(*(.vectors)) *(.text*) *(.rodata*) } > FLASH
    .data : { *(.data*) } > RAM AT > FLASH
    .bss (NOLOAD) : { __bss_start = .; *(.bss*) *(COMMON) . = ALIGN(4); __bss_end = .; } > RAM
    __stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
/* Nothing copies initial values into RAM at reset. */
ASSERT(SIZEOF(.data) == 0, "the firmware must keep no initialised data in RAM")
