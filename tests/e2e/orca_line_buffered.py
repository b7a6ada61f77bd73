#!/usr/bin/python3
"""Runs Debian's Orca (/usr/bin/orca) with the files it writes line-buffered,
so that its debug file holds each sentence as soon as Orca would speak it,
rather than when a buffer fills or Orca ends. The arguments are Orca's."""
import builtins
import runpy
import sys

_open = builtins.open


def line_buffered_open(file, mode='r', buffering=-1, *args, **kwargs):
    if 'w' in mode and 'b' not in mode and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv[0] = '/usr/bin/orca'
runpy.run_path('/usr/bin/orca', run_name='__main__')
