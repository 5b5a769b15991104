"""Waiting for something that can be observed."""

import time

# Only a failing test ever waits this long.
PATIENCE_SECONDS = 120


def poll(observe, seconds):
    """The first true value that `observe` gives within the time, or None."""
    deadline = time.monotonic() + seconds
    while not (seen := observe()):
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)
    return seen


def wait_for(what, observe, seconds=PATIENCE_SECONDS):
    """The first true value that `observe` gives. Fails the test when none comes."""
    if seen := poll(observe, seconds):
        return seen
    raise AssertionError(f"waited {seconds} s in vain for {what}")
