# Run by cpack before it packs: Debian keeps the programs of games in /usr/games
# (policy 11.11), while `cmake --install` keeps bin/ for any other prefix.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(RENAME "${usr}/${CPACK_FLIGHTGAME_BINDIR}" "${usr}/games")
