#pragma once
// Draws nodes whose grid is active: the node and its children go into a picture covering the
// grid's area (the node's local space, bottom-left of its content box at the origin), and the
// picture is then drawn through the mesh: a Grid3D as one continuous deformed surface, a
// TiledGrid3D as separate tiles. Installed as the Node grid visitor by install() (the GL and the
// null renderer both go through it, so frame statistics count grid draws too).
#include "engine/base/Geometry.h"

namespace vx {

class GridBase;
class Node;
class Renderer;
class Texture2D;

class NodeGrid {
  public:
    static void install();
    static void visit(Node* node, Renderer& renderer, const AffineTransform& nodeToWorld);

    // The grid's picture (made or resized on demand, kept in the grid's render-data slot).
    static Texture2D* pictureFor(GridBase* grid);
};

}  // namespace vx
