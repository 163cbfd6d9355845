#include "character/LongMagnet.h"

#include "character/Character.h"
#include "run/Game.h"

void LongMagnet::Start() {
    character = Character::Instance();
    game = Game::Instance();
    if (game != nullptr) {
        game->IsInGame.OnChange.Remove(this, &LongMagnet::DelegteInGameOne);
        game->IsInGame.OnChange.Add(this, &LongMagnet::DelegteInGameOne);
    }
    longMagnetSuction.OnChange.Remove(this, &LongMagnet::DelegteInGameTwo);
    longMagnetSuction.OnChange.Add(this, &LongMagnet::DelegteInGameTwo);
}

void LongMagnet::OnDestroy() {
    if (game != nullptr && Game::Instance() == game)
        game->IsInGame.OnChange.Remove(this, &LongMagnet::DelegteInGameOne);
    longMagnetSuction.OnChange.Remove(this, &LongMagnet::DelegteInGameTwo);
}

void LongMagnet::DelegteInGameOne(const bool& value) {
    if (value) longMagnetSuction.Clear();
}
