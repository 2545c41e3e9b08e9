// The game's one custom shader, a vertical gradient, and the loading of a
// fragment source from "shaders/" into a program. The engine's built-in
// programs are not here.
#pragma once

namespace engine {
class Node;
class ShaderProgram;
}  // namespace engine

namespace GWHelperFunctions {

enum eShader {
    SHADER_VERTICAL_GRADIENT = 0,
};

// Rebuilds program from the engine's position-texture-colour vertex shader
// and the fragment source read from "shaders/<name>" (empty when the file
// cannot be read). Answers whether the program built.
bool loadShader(const char* name, engine::ShaderProgram* program);

// Loads the vertical gradient again, creating its program first if needed.
void reloadCustomShaders();

// The program of a kind, created and loaded on first use; null for unknown kinds.
engine::ShaderProgram* getShader(int kind);

// Part of the helper set screens may call; by design it leaves the node's program as it is: a
// program is given to a sprite with Sprite::setShaderProgram(getShader(kind)).
void attachShaderToNode(int kind, engine::Node* node);

}  // namespace GWHelperFunctions
