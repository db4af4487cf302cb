// The peer program of bench_budget's salon section: SFML 2.5 (Debian's libsfml-dev) drawing a frame
// bench_budget recorded from the game, the way a plain SFML program would: every texture its own
// sf::Texture (smooth, as our renderer filters), every sprite one RenderTarget::draw of its four
// vertices with its texture and blend mode, into an sf::RenderTexture the window's size.
//
//   bench_sfml_peer SCENE.txt FRAMES [SHOT.png]   (needs an X display: bench_budget runs it under xvfb-run)
//
// SHOT.png keeps the last frame, to look at it beside the game's screenshot.
//
// Prints "frameMs" (median of the frames, each ending with glFinish), "draws" and "renderer" (the
// GL renderer's name, to show it is the same llvmpipe).
#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

sf::BlendMode::Factor factor(unsigned gl) {
    switch (gl) {
        case 0:
            return sf::BlendMode::Zero;
        case 1:
            return sf::BlendMode::One;
        case 0x0300:
            return sf::BlendMode::SrcColor;
        case 0x0301:
            return sf::BlendMode::OneMinusSrcColor;
        case 0x0302:
            return sf::BlendMode::SrcAlpha;
        case 0x0303:
            return sf::BlendMode::OneMinusSrcAlpha;
        case 0x0304:
            return sf::BlendMode::DstAlpha;
        case 0x0305:
            return sf::BlendMode::OneMinusDstAlpha;
        case 0x0306:
            return sf::BlendMode::DstColor;
        case 0x0307:
            return sf::BlendMode::OneMinusDstColor;
        default:
            return sf::BlendMode::One;
    }
}

struct Draw {
    int texture = -1;
    sf::BlendMode blend;
    sf::PrimitiveType type = sf::TriangleStrip;
    std::vector<sf::Vertex> vertices;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_sfml_peer SCENE.txt FRAMES [SHOT.png]\n");
        return 2;
    }
    const int frames = std::max(1, std::atoi(argv[2]));
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "bench_sfml_peer: cannot read %s\n", argv[1]);
        return 1;
    }
    unsigned width = 768, height = 1024;
    std::map<int, sf::Texture> textures;
    std::map<int, sf::Vector2f> sizes;
    std::vector<Draw> draws;
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        std::string kind;
        l >> kind;
        if (kind == "size") {
            l >> width >> height;
        } else if (kind == "texture") {
            int id = 0;
            float w = 0, h = 0;
            std::string path;
            l >> id >> w >> h;
            std::getline(l >> std::ws, path);
            sizes[id] = {w, h};
            if (!textures[id].loadFromFile(path))
                std::fprintf(stderr, "bench_sfml_peer: cannot load %s\n", path.c_str());
            textures[id].setSmooth(true);
        } else if (kind == "quad" || kind == "triangles") {
            Draw d;
            unsigned src = 0, dst = 0;
            size_t n = 0;
            l >> d.texture >> src >> dst >> n;
            d.blend = sf::BlendMode(factor(src), factor(dst));
            d.type = kind == "quad" ? sf::TriangleStrip : sf::Triangles;
            const sf::Vector2f size = d.texture >= 0 ? sizes[d.texture] : sf::Vector2f(1, 1);
            for (size_t i = 0; i < n; ++i) {
                float x, y, u, v;
                int r, g, b, a;
                l >> x >> y >> u >> v >> r >> g >> b >> a;
                // Our world has y up from the bottom; SFML's default view has y down from the top.
                d.vertices.emplace_back(sf::Vector2f(x, float(height) - y),
                                        sf::Color(sf::Uint8(r), sf::Uint8(g), sf::Uint8(b), sf::Uint8(a)),
                                        sf::Vector2f(u * size.x, v * size.y));
            }
            draws.push_back(std::move(d));
        }
    }

    sf::RenderTexture target;
    if (!target.create(width, height)) {
        std::fprintf(stderr, "bench_sfml_peer: no render texture\n");
        return 1;
    }
    std::vector<double> ms;
    for (int f = 0; f < frames + 10; ++f) {
        const auto t0 = std::chrono::steady_clock::now();
        target.clear(sf::Color::Black);
        for (const Draw& d : draws) {
            sf::RenderStates states(d.blend);
            states.texture = d.texture >= 0 ? &textures[d.texture] : nullptr;
            target.draw(d.vertices.data(), d.vertices.size(), d.type, states);
        }
        target.display();
        glFinish();
        const auto t1 = std::chrono::steady_clock::now();
        if (f >= 10) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());  // warmed up
    }
    if (argc > 3 && !target.getTexture().copyToImage().saveToFile(argv[3]))
        std::fprintf(stderr, "bench_sfml_peer: cannot write %s\n", argv[3]);
    std::sort(ms.begin(), ms.end());
    std::printf("frameMs %.4f\n", ms[ms.size() / 2]);
    std::printf("draws %zu\n", draws.size());
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::printf("renderer %s\n", renderer ? renderer : "?");
    return 0;
}
