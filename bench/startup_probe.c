// SPDX-License-Identifier: MIT
// Starts a program and waits for its first painted frame: the pixel at the centre of
// the screen turning a given colour. Prints the time from just before the program was
// started, and the program's peak resident memory then and after a settling time.
//
//   startup_probe RRGGBB SETTLE_MS program [args...]
//
// The program is ended with SIGTERM once measured. Exit status 0 on success.
#define _GNU_SOURCE
#include <xcb/xcb.h>

#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// The peak resident set (VmHWM) of a process in KiB, or -1.
static long PeakResidentKiB(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *status = fopen(path, "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, status))
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    fclose(status);
    return kib;
}

static unsigned Shift(uint32_t mask)
{
    unsigned shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

struct Screen
{
    xcb_connection_t *connection;
    xcb_window_t root;
    int16_t x, y;
    uint32_t redMask, greenMask, blueMask;
};

// The colour at the centre of the screen as 0xRRGGBB, or -1 when it cannot be read.
static long CentreColour(const struct Screen *s)
{
    xcb_get_image_cookie_t cookie
        = xcb_get_image(s->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, s->root, s->x, s->y, 1, 1, ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(s->connection, cookie, NULL);
    if (!reply)
        return -1;
    const uint8_t *data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    uint32_t pixel = 0;
    memcpy(&pixel, data, length < 4 ? (size_t)length : 4);
    free(reply);
    const uint32_t r = (pixel & s->redMask) >> Shift(s->redMask);
    const uint32_t g = (pixel & s->greenMask) >> Shift(s->greenMask);
    const uint32_t b = (pixel & s->blueMask) >> Shift(s->blueMask);
    return (long)(r << 16 | g << 8 | b);
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s RRGGBB SETTLE_MS program [args...]\n", argv[0]);
        return 2;
    }
    const long target = strtol(argv[1], NULL, 16);
    const long settleMs = strtol(argv[2], NULL, 10);

    struct Screen s;
    int screenNumber = 0;
    s.connection = xcb_connect(NULL, &screenNumber);
    if (xcb_connection_has_error(s.connection)) {
        fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(s.connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_screen_t *screen = it.data;
    s.root = screen->root;
    s.x = (int16_t)(screen->width_in_pixels / 2);
    s.y = (int16_t)(screen->height_in_pixels / 2);
    s.redMask = 0xff0000;
    s.greenMask = 0x00ff00;
    s.blueMask = 0x0000ff;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual) {
                s.redMask = v.data->red_mask;
                s.greenMask = v.data->green_mask;
                s.blueMask = v.data->blue_mask;
            }

    if (CentreColour(&s) == target) {
        fprintf(stderr, "startup_probe: the screen's centre already has the colour\n");
        return 2;
    }

    const double started = Now();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        perror(argv[3]);
        _exit(127);
    }

    // Polled with a short pause, so that the X server serves the program, not us.
    const struct timespec pause = {0, 200 * 1000};
    double painted = 0;
    int status = 0;
    while (!painted) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "startup_probe: the program ended (status %d) before painting\n", status);
            return 1;
        }
        const long colour = CentreColour(&s);
        if (colour == target)
            painted = Now();
        else if (Now() - started > 30) {
            fprintf(stderr, "startup_probe: no frame after 30 s (centre #%06lx)\n", colour);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return 1;
        } else
            nanosleep(&pause, NULL);
    }
    const long firstFrameKiB = PeakResidentKiB(pid);
    const struct timespec settle = {settleMs / 1000, (settleMs % 1000) * 1000000L};
    nanosleep(&settle, NULL);
    const long settledKiB = PeakResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    xcb_disconnect(s.connection);
    printf("first_frame_ms=%.2f peak_rss_first_frame_kib=%ld peak_rss_kib=%ld\n", (painted - started) * 1000,
        firstFrameKiB, settledKiB);
    return 0;
}
