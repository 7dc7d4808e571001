#include "app/framework/FrontEnd.h"

void StartFrontEnd() {}
