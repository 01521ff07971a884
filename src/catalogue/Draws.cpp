// The song catalogue of the match's song set, the draws of each round's
// songs and their playback.
#include <algorithm>

#include "catalogue/SongPools.h"
#include "match/MainMenager.h"

namespace quiz {

void MainMenager::buildCatalogue(SongSet set) {
  for (const SongRow& row : pack_.list(set).rows) {
    songName[row.index] = row.title;
    singerName[row.index] = row.performer;
  }
}

void MainMenager::create_songs_list() { buildCatalogue(SongSet::Mixed); }
void MainMenager::create_english_songs_list() { buildCatalogue(SongSet::English); }
void MainMenager::create_polish_songs_list() { buildCatalogue(SongSet::Polish); }

namespace {
// The flags are tested in the order mixed, Polish, English.
SongSet setInForce() {
  if (SessionFlags::mixedSongs) return SongSet::Mixed;
  if (SessionFlags::polishSongs) return SongSet::Polish;
  return SongSet::English;
}

bool drawnBefore(const std::deque<std::string>& titles, const std::string& title) {
  return std::find(titles.begin(), titles.end(), title) != titles.end();
}
}  // namespace

std::vector<Clip>& MainMenager::currentClips() {
  switch (setInForce()) {
    case SongSet::Mixed:
      return Piosenka;
    case SongSet::Polish:
      return PiosenkaPolska;
    case SongSet::English:
      break;
  }
  return PiosenkaAngielska;
}

// Draws one slot's song: a title new to this match, from the pool. The pack
// loader has made sure that every pool holds enough such titles.
int MainMenager::drawSlot(int slot, int poolFirst, int poolLast) {
  int index = 0;
  do {
    index = services_.random.range(poolFirst, poolLast + 1);
  } while (drawnBefore(currentSong, songName[index]) || drawnBefore(allSongs, songName[index]));
  kolo_piosenka_nr[slot] = index;
  currentSong.push_back(songName[index]);
  allSongs.push_back(songName[index]);
  std::vector<Clip>& clips = currentClips();
  // Decoded now, so that the song starts at once when it is asked for.
  if (index < static_cast<int>(clips.size())) services_.audio.prepare(clips[index]);
  return index;
}

void MainMenager::sixSlotDraw(bool keepPerformersBack, int poolFirst, int poolLast) {
  for (int slot = 0; slot < 6; ++slot) {
    const int index = drawSlot(slot, poolFirst, poolLast);
    if (keepPerformersBack) {
      Wykonawcy[slot]->label->text = "";
      wykonawcyRunda[slot] = singerName[index];
    } else {
      Wykonawcy[slot]->label->text = singerName[index];
    }
  }
}

void MainMenager::FirstRounRandom() {
  moneu = true;
  nextRound = true;
  currentSong.clear();
  Pool pool = layoutOf(setInForce()).categoryRounds;
  sixSlotDraw(false, pool.first, pool.last);
}

void MainMenager::SecondRoundRandom() { FirstRounRandom(); }

void MainMenager::ThirdRoundRandom() {
  moneu = true;
  currentSong.clear();
  Pool pool = layoutOf(setInForce()).duel;
  sixSlotDraw(true, pool.first, pool.last);
}

void MainMenager::FourthRoundRandom(int) {
  moneu = true;
  currentSong.clear();
  const SetLayout layout = layoutOf(setInForce());
  const Pool pool = SessionFlags::playWithVad ? layout.sponsorFinal : layout.final;
  for (int slot = 0; slot < 7; ++slot) drawSlot(slot, pool.first, pool.last);
}

void MainMenager::PlaySong(int) {
  std::vector<Clip>& clips = currentClips();
  auto slot = kolo_piosenka_nr.find(wykonawca);
  if (slot == kolo_piosenka_nr.end() || slot->second < 0 || slot->second >= static_cast<int>(clips.size())) return;
  services_.audio.playOneShot(clips[slot->second]);
}

}  // namespace quiz
