/*
 * Registers the authored battle setup in the asset class table.
 */
#include "content/loader/MatchSetup.h"

#include "content/loader/AssetClasses.h"

namespace Content {

void AddMatchSetupClass(AssetClassTable& table) { AddConfigClass<MatchSetup>(table); }

}  // namespace Content
