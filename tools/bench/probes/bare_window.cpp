// A bare SDL window that shows a picture of one pixel: without any, the graphics driver would not
// even start its shader compiler. Usage: kalvora-bare-window WIDTH HEIGHT

#include <SDL.h>

int main(int argc, char** argv) {
  if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("bare", 0, 0, SDL_atoi(argv[1]), SDL_atoi(argv[2]), SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  SDL_Texture* pixel =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  while (!SDL_QuitRequested()) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, pixel, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
}
