# Starting and stopping the Wine server of $WINEPREFIX, sourced by the Windows
# steps. A server that is already gone is no failure: the ones that Wine starts
# by itself end a few seconds after their last program, and `wineserver -k`
# then exits 1 with nothing to stop.

# Stops the server, if one runs, and waits until it has gone.
wine_server_stop() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

# A new server that stays up between programs, until wine_server_stop.
wine_server_restart() {
    wine_server_stop
    wineserver -p
}
