#pragma once

// The library our save models are written under.
inline constexpr const char* SaveLibrary = "Fortline, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
