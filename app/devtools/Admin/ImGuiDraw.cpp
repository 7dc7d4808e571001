/*
 * Replays ImGui's draw lists through SDL. The font texture is fetched or made first, then each
 * command is drawn with its own clip rectangle, and the renderer's earlier clip state is put back
 * at the end.
 */
#include "app/devtools/Admin/ImGuiDraw.h"

#include <SDL.h>
#include <imgui.h>

namespace {

struct FontTexture {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

FontTexture& Font() {
  static FontTexture font;
  return font;
}

SDL_Texture* FontFor(SDL_Renderer* renderer) {
  FontTexture& font = Font();
  // The texture is reused only for the renderer that made it.
  if (font.renderer == renderer && font.texture) return font.texture;
  // A texture of an earlier renderer went with it.
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  // Nothing is stored on failure, so the next frame tries again.
  if (!texture) return nullptr;
  // Each pixel takes four bytes, so a row is width * 4 bytes long.
  SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  font = {renderer, texture};
  return texture;
}

}  // namespace

void DrawImGuiData(const ImDrawData& data, SDL_Renderer* renderer) {
  // The font atlas is the only texture the panel uses.
  SDL_Texture* font = FontFor(renderer);
  if (!font) return;
  SDL_Rect previous;
  // An empty rectangle alone would not tell whether clipping was on, so the flag is kept too.
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_RenderGetClipRect(renderer, &previous);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      const ImVec4& r = cmd.ClipRect;
      // ImGui gives left, top, right and bottom, SDL wants a size: 24, 24, 544, 300 becomes 520
      // wide and 276 high.
      const SDL_Rect clip{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.z - r.x),
                          static_cast<int>(r.w - r.y)};
      if (clip.w <= 0 || clip.h <= 0 || cmd.UserCallback) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      // A command's indices count from its vertex offset, so the base moves and the count shrinks
      // with it: 100 vertices at offset 40 leave 60.
      const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
      const int stride = static_cast<int>(sizeof(ImDrawVert));
      // Position, colour and texture coordinates lie interleaved in ImDrawVert, hence three
      // pointers with one stride.
      SDL_RenderGeometryRaw(renderer, font, &vertices->pos.x, stride,
                            reinterpret_cast<const SDL_Color*>(&vertices->col), stride, &vertices->uv.x, stride,
                            list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), list.IdxBuffer.Data + cmd.IdxOffset,
                            static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
    }
  }
  // A null rectangle turns clipping off again if it was off before.
  SDL_RenderSetClipRect(renderer, clipped ? &previous : nullptr);
}
