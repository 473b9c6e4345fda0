/*
 * Drops the result of OpenGameLink: a failure shows only in the log.
 */
#include "screens/components/MoreGameBox.h"

#include "screens/components/GameLinks.h"

namespace lockwise {

void MoreGameBox::ClickRate(std::string link) { OpenGameLink(link, "MoreGameBox"); }

}  // namespace lockwise
