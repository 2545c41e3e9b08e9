// Shades a picture or a line of text from full brightness at its top to a darker tone
// at its bottom. Takes coverage from the texture's alpha (so alpha-only glyph textures
// work) and the colour from the vertex colour. Written for the engine's shader prelude.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

const float kBottomBrightness = 0.55;

void main() {
    // Texture rows run top to bottom: v = 0 is the top edge.
    float brightness = mix(1.0, kBottomBrightness, clamp(v_texCoord.y, 0.0, 1.0));
    float alpha = texture2D(u_texture, v_texCoord).a;
    gl_FragColor = vec4(v_fragmentColor.rgb * brightness, v_fragmentColor.a * alpha);
}
