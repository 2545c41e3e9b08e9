// Draws a picture as its own dark silhouette: the picture's colours, darkened, over its coverage
// blurred a little, so the picture stays recognisable while it sits back behind text. The node's tint
// is ignored; the node's opacity (the vertex colour's alpha) still fades it. Written for the engine's
// shader prelude.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

const float kSpread = 0.006; // blur radius, in texture coordinates
const float kStrength = 0.65;
const float kDarkness = 0.3; // share of the picture's brightness kept

float coverage(vec2 offset) {
    return texture2D(u_texture, v_texCoord + offset * kSpread).a;
}

void main() {
    // A 3 x 3 tent filter: the centre counts four times, edges twice, corners once.
    float alpha = 4.0 * coverage(vec2(0.0, 0.0));
    alpha += 2.0 * (coverage(vec2(1.0, 0.0)) + coverage(vec2(-1.0, 0.0)) +
                    coverage(vec2(0.0, 1.0)) + coverage(vec2(0.0, -1.0)));
    alpha += coverage(vec2(1.0, 1.0)) + coverage(vec2(-1.0, 1.0)) +
             coverage(vec2(1.0, -1.0)) + coverage(vec2(-1.0, -1.0));
    vec3 colour = kDarkness * texture2D(u_texture, v_texCoord).rgb;
    gl_FragColor = vec4(colour, kStrength * v_fragmentColor.a * alpha / 16.0);
}
