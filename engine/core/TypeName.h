#pragma once
// The readable C++ name of a type ("engine::Sprite"), for messages.

#include <string>
#include <typeindex>

namespace engine {

std::string TypeName(std::type_index type);

}  // namespace engine
