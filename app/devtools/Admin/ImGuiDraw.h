#pragma once

struct ImDrawData;
struct SDL_Renderer;

// Draws a finished frame of Dear ImGui with SDL's renderer (SDL_RenderGeometryRaw), each
// command clipped to its rectangle. The font atlas becomes a texture of that renderer on
// first use and again when the renderer changes (a renderer frees its own textures).
void DrawImGuiData(const ImDrawData& data, SDL_Renderer* renderer);
