#pragma once
// Registration of the level selection's components: the book, the flat
// list and their items.

namespace lockwise {

void RegisterStageSceneTypes();

}  // namespace lockwise
