#pragma once
// Settings of the C heap the game runs with, applied once at start-up.

namespace engine {

// Loading a scene parses its file into a document of many small nodes and
// frees it again. glibc keeps small freed blocks in "fast bins" and merges
// them all in one pass when a large block is freed; over a document bigger
// than the caches that pass costs more per object the larger the scene.
// Without fast bins a freed block merges with its neighbours at once, so
// loading stays linear. Elsewhere this does nothing.
void TuneHeap();

}  // namespace engine
