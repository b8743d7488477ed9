// The import run for another process: the text read with its readings and told as a stream of
// records on standard output (see pieces_stream.h), nothing written to any file. The import
// window runs the program so, which keeps whatever befalls the analyser out of the game.
#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace orvanta {

// The text of `textFile`, or of `in` when it is "-" (then named `name` in messages), told on
// `out` as it is read: the stream's start, progress after every part, then the warnings and
// pieces, and "end"; or "error" with the message when the text is refused. Returns 0 when
// the stream ended with "end", 2 otherwise.
int RunPiecesCommand(const std::string& textFile, const std::string& name, std::istream& in,
                     std::ostream& out);

}  // namespace orvanta
