#pragma once

#include <optional>

// Lets the toolkit finish what it has to do, as the program's event loop
// does before it waits for the user: it handles the events posted to wx
// handlers, dispatches every native event and every ready GLib source (the
// toolkit's own idle work, such as measuring every row of a column of
// automatic width, and drawing), and sends wx idle events, until no event is
// left and the idle pass after the last one asked for no more. Gives the
// number of native dispatches; none when it has not settled within a
// minute (an idle handler that always asks for more never settles).
std::optional<int> settle();
