#pragma once
// Draws nodes whose grid is active: the node and its children go into a picture covering the
// grid's area (the node's local space, bottom-left of its content box at the origin), and the
// picture is then drawn through the mesh: a Grid3D as one continuous deformed surface, a
// TiledGrid3D as separate tiles. Node::visit comes here for every node with an active grid, with
// any renderer (the null one too, so frame statistics count grid draws).
#include "engine/base/Geometry.h"

namespace vx {

class GridBase;
class Node;
class Renderer;
class Texture2D;

class NodeGrid {
  public:
    static void visit(Node* node, Renderer& renderer, const AffineTransform& nodeToWorld);

    // The grid's picture (made or resized on demand, kept in the grid's render-data slot).
    static Texture2D* pictureFor(GridBase* grid);
};

}  // namespace vx
