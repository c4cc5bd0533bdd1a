#!/usr/bin/python3
"""Prints the windows of the program that are on screen as a screen reader finds them over
AT-SPI: every node below each window, depth first in the order the window gives them, one a line,
indented by its depth: its role, its name and, for a node that offers its text, its first line as
the text interface gives it.

Usage: tree.py APPLICATION_NAME
"""

import sys

import pyatspi


def first_line(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    line = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
    return line[0].rstrip("\n")


def show(node, depth):
    role = node.getRoleName()
    line = first_line(node)
    print("%s%s | %s%s" % ("  " * depth, role, node.name, "" if line is None else " | " + line))
    for child in node:
        show(child, depth + 1)


def main():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == sys.argv[1]:
            for window in application:
                if window.getState().contains(pyatspi.STATE_SHOWING):
                    show(window, 0)


main()
