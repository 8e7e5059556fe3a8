// The yardstick for the game's frame cost: a plain SDL2 + SDL2_ttf program that draws a screen
// comparable to the game's (a list of seven answer rows, a text field and a keyboard of thirty
// keys, each text rasterised once and kept as a texture) with one text moving across it, redrawn
// the straightforward way every frame. With --minimal it draws only the moving text, the least an
// SDL2 + SDL2_ttf program needs (the yardstick for memory).
//
//   reference_screen FONT [--minimal] --window SECONDS      a 540 × 960 window, paced by vsync
//   reference_screen FONT [--minimal] --headless FRAMES     off-screen, software, as fast as it goes
//
// Headless, it prints the processor milliseconds per frame of its drawing loop.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

struct Sprite {
    SDL_Texture* texture = nullptr;
    SDL_Rect place{};
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// A rounded rectangle, as the game's panels are drawn from one.
SDL_Texture* RoundedBox(SDL_Renderer* renderer, int w, int h, float radius, SDL_Color color) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            // Distance to the rectangle shrunk by the radius: inside it is 0.
            const float cx = std::fmin(std::fmax(static_cast<float>(x) + 0.5f, radius), static_cast<float>(w) - radius);
            const float cy = std::fmin(std::fmax(static_cast<float>(y) + 0.5f, radius), static_cast<float>(h) - radius);
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            const float coverage = std::fmin(std::fmax(radius - distance + 0.5f, 0.0f), 1.0f);
            row[x] = SDL_MapRGBA(surface->format, color.r, color.g, color.b, static_cast<Uint8>(coverage * color.a));
        }
    }
    return Upload(renderer, surface);
}

Sprite Text(SDL_Renderer* renderer, TTF_Font* font, const char* text, int x, int y) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    Sprite sprite{nullptr, {x, y, surface->w, surface->h}};
    sprite.texture = Upload(renderer, surface);
    return sprite;
}

std::vector<Sprite> StaticScreen(SDL_Renderer* renderer, TTF_Font* font) {
    std::vector<Sprite> screen;
    SDL_Texture* row = RoundedBox(renderer, 500, 54, 27, {46, 52, 80, 255});
    SDL_Texture* badge = RoundedBox(renderer, 42, 42, 21, {60, 68, 104, 255});
    SDL_Texture* key = RoundedBox(renderer, 46, 66, 8, {58, 66, 102, 255});
    SDL_Texture* field = RoundedBox(renderer, 500, 64, 32, {46, 52, 80, 255});
    const char* answers[] = {"DOG", "• A •", "• • • H", "HAMSTER", "• • • • • •", "B • • •", "G • • • • • •"};
    for (int i = 0; i < 7; ++i) {
        const int top = 117 + i * 62;
        screen.push_back({row, {20, top, 500, 54}});
        screen.push_back({badge, {26, top + 6, 42, 42}});
        screen.push_back(Text(renderer, font, std::to_string(i + 1).c_str(), 40, top + 12));
        screen.push_back(Text(renderer, font, answers[i], 82, top + 12));
    }
    screen.push_back({field, {20, 588, 500, 64}});
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    for (int r = 0; r < 3; ++r) {
        const std::string_view letters = rows[r];
        for (std::size_t k = 0; k < letters.size(); ++k) {
            const int x = 5 + r * 26 + static_cast<int>(k) * 53;
            const int y = 666 + r * 74;
            screen.push_back({key, {x, y, 46, 66}});
            const char letter[2] = {letters[k], 0};
            screen.push_back(Text(renderer, font, letter, x + 14, y + 18));
        }
    }
    return screen;
}

struct Scene {
    std::vector<Sprite> statics;
    Sprite moving;
};

void DrawFrame(SDL_Renderer* renderer, Scene& scene, int frame) {
    SDL_SetRenderDrawColor(renderer, 30, 34, 50, 255);
    SDL_RenderClear(renderer);
    for (const Sprite& sprite : scene.statics) SDL_RenderCopy(renderer, sprite.texture, nullptr, &sprite.place);
    // One answer flying up and down between the text field and the list, one cycle a second.
    const double phase = static_cast<double>(frame % 60) / 60.0;
    scene.moving.place.y = 150 + static_cast<int>(std::lround(420 * (0.5 - 0.5 * std::cos(phase * 2 * M_PI))));
    SDL_RenderCopy(renderer, scene.moving.texture, nullptr, &scene.moving.place);
}

int Usage() {
    std::fputs("usage: reference_screen FONT [--minimal] (--window SECONDS | --headless FRAMES)\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Usage();
    const char* fontFile = argv[1];
    int at = 2;
    const bool minimal = std::string_view(argv[at]) == "--minimal";
    if (minimal) ++at;
    if (at + 1 >= argc) return Usage();
    const std::string_view mode = argv[at];
    const double amount = std::atof(argv[at + 1]);
    const bool headless = mode == "--headless";
    if ((!headless && mode != "--window") || !(amount > 0)) return Usage();

    if (SDL_Init(headless ? 0 : SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont(fontFile, 26);
    if (font == nullptr) return 1;
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (headless) {
        target = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
    } else {
        window = SDL_CreateWindow("Reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, 0);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer == nullptr) return 1;

    Scene scene;
    if (!minimal) scene.statics = StaticScreen(renderer, font);
    scene.moving = Text(renderer, font, "CROISSANT", 82, 150);

    if (headless) {
        const auto frames = static_cast<int>(amount);
        const double start = ThreadCpuSeconds();
        for (int frame = 0; frame < frames; ++frame) DrawFrame(renderer, scene, frame);
        std::printf("%.4f ms of processor time per frame over %d frames\n", (ThreadCpuSeconds() - start) * 1000 / frames, frames);
    } else {
        SDL_RendererInfo info{};
        const bool vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(amount * 1000);
        for (int frame = 0; SDL_GetTicks64() < end; ++frame) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                if (event.type == SDL_QUIT) return 0;
            }
            const Uint64 began = SDL_GetTicks64();
            DrawFrame(renderer, scene, frame);
            SDL_RenderPresent(renderer);
            // Without vertical sync, frames are paced to 60 a second, as the game paces its own.
            const Uint64 spent = SDL_GetTicks64() - began;
            if (!vsync && spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
        }
    }
    return 0;
}
