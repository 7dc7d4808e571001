#pragma once

// Which analytics event a guide step reports when it is set up: "Tutorial" or "OnBoard" + its key.
enum class AnalyticType { NONE = 0, TUTORIAL = 1, ONBOARD = 2 };
