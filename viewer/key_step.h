// What each key does.
#pragma once

namespace viewer {

enum class Step : bool { goOn, quit };

// Waits for one key and acts on it. If the view is to be drawn, it leaves a redraw pending and the
// new top line in the line cursor; otherwise the line cursor stays.
Step runKeyStep();

} // namespace viewer
