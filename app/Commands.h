#pragma once

#include <string>
#include <vector>

namespace lockwise::app {

int RunPlay(const std::vector<std::string>& args);
int RunShot(const std::vector<std::string>& args);
int RunSave(const std::vector<std::string>& args);

}  // namespace lockwise::app
