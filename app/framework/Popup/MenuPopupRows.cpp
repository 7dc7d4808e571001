#include "app/framework/Popup/MenuPopupRows.h"

#include "app/framework/Popup/PopupRows.h"

// The menu's share of the rows every layer registers (a kind added twice keeps its first row).
void AddMenuPopupRows(std::vector<PUConfig> rows) { AddPopupRows(PopupScene::Menu, rows); }

std::vector<PUConfig> MenuPopupRows() { return PopupRowsOf(PopupScene::Menu); }
