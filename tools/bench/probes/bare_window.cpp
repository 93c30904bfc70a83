// The least that a program with an SDL window does. Usage: kalvora-bare-window WIDTH HEIGHT

#include <SDL.h>

int main(int argc, char** argv) {
  if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("bare", 0, 0, SDL_atoi(argv[1]), SDL_atoi(argv[2]), SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  while (!SDL_QuitRequested()) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
}
