"""Clicks a point of a window and prints how long it takes until a watched
pixel of that window changes: the time a click's handler takes, as the user
sees it, with the repaint after it.

    /usr/bin/python3 tools/time_click.py WINDOW CLICK_X CLICK_Y WATCH_X WATCH_Y

Points are in pixels from the window's top left corner. Needs Debian's
python3-xlib and an X server with the XTEST extension (Xvfb has it).
"""
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest


def main():
    window_id, click_x, click_y, watch_x, watch_y = (int(argument) for argument in sys.argv[1:6])
    connection = display.Display()
    window = connection.create_resource_object("window", window_id)
    corner = window.translate_coords(connection.screen().root, 0, 0)

    def watched_pixel():
        return window.get_image(watch_x, watch_y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data

    before = watched_pixel()
    xtest.fake_input(connection, X.MotionNotify, x=click_x - corner.x, y=click_y - corner.y)
    connection.sync()
    time.sleep(0.2)
    start = time.perf_counter()
    xtest.fake_input(connection, X.ButtonPress, 1)
    xtest.fake_input(connection, X.ButtonRelease, 1)
    connection.sync()
    while watched_pixel() == before:
        time.sleep(0.0005)
    print(f"{1000 * (time.perf_counter() - start):.0f} ms")


if __name__ == "__main__":
    main()
