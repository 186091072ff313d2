/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The translations' compiled data in a section of its own, at the end of the read-only segment
   and on a 64 KiB boundary. Among the other constants it lay right after the resource tree, which
   every Qt resource lookup reads in every language, and the kernel maps the neighbours of a page
   touched (its 64 KiB window, or the whole large folio): catalogues no run reads stayed resident,
   some 170 KiB in English. Apart, a run maps only the catalogue it loads. GNU ld and lld both
   take INSERT, which adds this to their default script. */
SECTIONS {
    .catalogues ALIGN(0x10000) : { *(.rodata._ZL16qt_resource_data) }
} INSERT AFTER .exception_ranges;
