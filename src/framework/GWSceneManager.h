// The one way the game changes screens: fades from the current scene to a new one, clears the old one
// a second later, and reports the new screen's name to analytics. It keeps no scene stack and does
// not own the scenes; the engine keeps them alive.
#pragma once

class GWScene;

class GWSceneManager {
public:
    static constexpr float CLEAR_DELAY = 1.0f;

    // Created on first use, never destroyed.
    static GWSceneManager* sharedSceneManager();

    // The scene last handed to runScene; null before the first and after that scene is destroyed.
    GWScene* currentScene() const { return scene; }
    // Null, the current scene, and a scene still fading out are ignored. The first scene is shown at
    // once; later ones through the engine's fade, with the outgoing scene's clearScene one second
    // after its replacement.
    void runScene(GWScene* next);

    // Called by a dying scene so the pointer never dangles.
    void forgetScene(const GWScene* dying);

private:
    GWSceneManager() = default;

    GWScene* scene = nullptr;
};
