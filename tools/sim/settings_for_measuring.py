#!/usr/bin/env python3
"""Writes the settings file the measuring scripts start the game with:
mode 1 opened, a 1024 x 768 window, volumes 50, speed 32.

    settings_for_measuring.py PATH
"""
import struct
import sys

b = bytearray(8422)
struct.pack_into('<i', b, 8316, 1)
b[8320] = 1
b[8321] = 1
struct.pack_into('<7i', b, 8394, 1024, 768, 50, 50, 0, 0, 32)
with open(sys.argv[1], 'wb') as f:
    f.write(b)
