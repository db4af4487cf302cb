/*
 * Defines the sharing operations with empty bodies, so a call returns at once without effect.
 */
#include "TIVShare.h"

void TIVShare::TIVFacebook() {}
void TIVShare::TIVTwitter() {}
void TIVShare::TIVInstagram() {}
void TIVShare::TIVEmail() {}
void TIVShare::TIVSaveImageInAlbum() {}
void TIVShare::TIVTakePhoto(vx::Node*) {}
void TIVShare::TIVShareKitDelegate() {}
void TIVShare::TIVLogout() {}
