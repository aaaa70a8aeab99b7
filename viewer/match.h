// The match that the last search found, and its highlight.
#pragma once

namespace viewer {

// Recolours the match's cells on the page just drawn, if there is a match.
void highlightMatch();

// Forgets the match, and the search's pass from the top with it. The cells keep their colour until
// the page is next drawn.
void clearMatch();

} // namespace viewer
