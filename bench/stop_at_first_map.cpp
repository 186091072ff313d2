// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program counted under callgrind: ends it as soon as it has asked the X server to
// map its first window, so that the count holds its start-up to the first greeting and no more.
#include <dlfcn.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t* connection, xcb_window_t window) {
    using Map = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_window_t);
    static const auto map = reinterpret_cast<Map>(dlsym(RTLD_NEXT, "xcb_map_window"));
    const xcb_void_cookie_t cookie = map(connection, window);
    xcb_flush(connection);
    _exit(0);
    return cookie;
}
