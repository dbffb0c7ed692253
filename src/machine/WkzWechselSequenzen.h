#pragma once
// The automatic tool change through the magazine: put the spindle's tool back,
// fetch a tool, and the lid and output 3 they are built from. Each step waits
// for the controller; a failed step ends the sequence with false and sends
// nothing further. A change that succeeds ends at the free-travel border with
// the lid open: only the lid buttons close it.

#include <cstdint>

bool WkzAblegen();
bool WkzHolen(int32_t nr);
// state 1 open, 0 close; true when the lid inputs report the new end position.
bool DeckelSchalten(int32_t zustand);
// As DeckelSchalten, with the lid alarm on failure.
bool DeckelBewegen(int32_t zustand);
bool Ausgang3Schalten(int32_t zustand);
// Said once after a change that failed without the user stopping it, after
// whatever the sequence said itself.
void WkzWechselProblemeMelden();

// The longest the lid may take to reach its other end (microseconds).
inline int64_t DeckelFristUs = 3000000;
