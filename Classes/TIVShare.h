#pragma once
// Sharing through the social networks: kept as a facade for later; every operation is empty and
// nothing calls them (the home screen shares through demoClass::Open_Share_Sheet).
namespace vx {
class Node;
}

class TIVShare {
  public:
    static void TIVFacebook();
    static void TIVTwitter();
    static void TIVInstagram();
    static void TIVEmail();
    static void TIVSaveImageInAlbum();
    static void TIVTakePhoto(vx::Node* node);
    static void TIVShareKitDelegate();
    static void TIVLogout();
};
