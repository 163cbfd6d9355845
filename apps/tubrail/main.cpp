// The game's executable. It runs headless: the engine is ticked at a fixed frame time.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"

namespace {

void PrintHelp() {
    std::puts(
        "usage: tubrail [options]\n"
        "  --frames N   stop after N frames (default 600)\n"
        "  --data DIR   the persistent data folder\n"
        "  --help       this text");
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (arg == "--data" && i + 1 < argc) {
            engine::Application::SetPersistentDataPath(argv[++i]);
        } else {
            std::fprintf(stderr, "unknown option: %s\n", argv[i]);
            PrintHelp();
            return 2;
        }
    }
    engine::SceneManager::RegisterScene("Empty", [](engine::Scene&) { engine::GameObject::Create("Root"); });
    engine::SceneManager::LoadScene("Empty");
    engine::Engine::Run(frames);
    engine::Engine::Quit();
    engine::Engine::Reset();
    std::printf("ran %d frames\n", frames);
    return 0;
}
