/*
 * Gives every caller the same tools, built on the first call.
 */
#include "farm/SheepTools.h"

namespace ovandrel {

SheepTools& SheepTools::shared() {
    static SheepTools tools;
    return tools;
}

}  // namespace ovandrel
