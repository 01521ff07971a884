// The match scene's start, its texts and the buttons of the end panel.
#include <cstdio>

#include "match/MainMenager.h"
#include "match/MatchTexts.h"
#include "session/PreferenceKeys.h"

namespace quiz {

namespace {
// Binds a loaded match scene to its controller and brings a new match to round 1. The constructor
// looks up the scene's objects, then registers fields, button handlers and routines by name and
// builds the clip lists, so start() can use the object pointers at once. start() sets the
// language, then either hands over to GameWithVad or resets the match state, takes the number of
// players from the carrier, picks the song list and shows the first round. Captions come from the
// tables in MatchTexts.h, and the same language methods serve start() and the buttons.
const char* const kSeats = "ABC";
// One letter per disc. bindObjects builds both a button name and an image name from it, so
// DyskaButtons and DyskImages share their index: C is at 2 in both.
const char* const kDiscs = "ABCDEF";

// Every object named Name[0], Name[1], ... in the layout.
std::vector<SceneObject*> arrayOf(const Scene& scene, const std::string& name) {
  std::vector<SceneObject*> elements;
  // The next index is the number of elements found so far, so the search ends at the first gap.
  // With Name[0], Name[1] and Name[3] in the layout the result has two elements, and a name
  // without a [0] gives an empty vector, not an error.
  while (SceneObject* element = scene.find(name + "[" + std::to_string(elements.size()) + "]"))
    elements.push_back(element);
  return elements;
}

// The name and the file are separate because array elements carry brackets in their name only:
// "Reakcja[1]" is stored as Reakcja1.ogg.
Clip soundClip(const std::string& folder, const std::string& name, const std::string& file) {
  return Clip{name, folder + "/" + file + ".ogg"};
}
}  // namespace

// Both scene and pack are moved from here, so the body has to go through scene_ and pack_.
MainMenager::MainMenager(Services& services, std::unique_ptr<Scene> scene, SongPack pack)
    : SceneController(services, std::move(scene)), pack_(std::move(pack)) {
  // Throws LayoutError when a label array has the wrong size, and then no controller comes into
  // being with only part of its pointers set.
  bindObjects();
  bindFields();
  bindHandlers();
  bindRoutines();
  const std::string& sounds = services_.paths.sounds;
  ClickedSound = soundClip(sounds, "ClickedSound", "ClickedSound");
  RundaSound = soundClip(sounds, "RundaSound", "RundaSound");
  Reakcja = {soundClip(sounds, "Reakcja[0]", "Reakcja0"), soundClip(sounds, "Reakcja[1]", "Reakcja1")};
  WinOrLose = {soundClip(sounds, "WinOrLose[0]", "WinOrLose0"), soundClip(sounds, "WinOrLose[1]", "WinOrLose1")};
  // Turns a song list into clips in row order. The set is part of the clip's name, so the row with
  // index 4 becomes "song polish 4" in one list and "song english 4" in another, and the two can't
  // be confused.
  auto clips = [](const SongList& list, const std::string& set) {
    std::vector<Clip> out;
    for (const SongRow& row : list.rows) out.push_back(Clip{"song " + set + " " + std::to_string(row.index), row.clipFile});
    return out;
  };
  // All three lists are built whichever song flag is set, since start() looks at the flags later.
  Piosenka = clips(pack_.mixed, "mixed");
  PiosenkaPolska = clips(pack_.polish, "polish");
  PiosenkaAngielska = clips(pack_.english, "english");
}

// Fills the object pointers once. They are borrowed from scene_, so they must not be used after
// that scene is gone.
void MainMenager::bindObjects() {
  Scene& s = *scene_;
  // Each row is a group and each column a seat. The entries are addresses of the member pointers,
  // so the loop below can fill them. The row order must match seatNames: two swapped rows would
  // still bind, but to the wrong objects.
  SceneObject** seatObjects[][3] = {
      {&PersonA, &PersonB, &PersonC},          {&PresonAImage, &PresonBImage, &PresonCImage},
      {&StanowiskoA, &StanowiskoB, &StanowiskoC}, {&StanowiskoGreenA, &StanowiskoGreenB, &StanowiskoGreenC},
      {&LedA, &LedB, &LedC},                   {&LedGreenA, &LedGreenB, &LedGreenC},
      {&WiemA, &WiemB, &WiemC},                {&WiemAImage, &WiemBImage, &WiemCImage},
      {&PunktyA, &PunktyB, &PunktyC}};
  // These strings are lookup keys and must be spelled as in the layout, "Preson" included.
  const char* seatNames[] = {"Person", "PresonImage", "Stanowisko", "StanowiskoGreen", "Led",
                             "LedGreen", "Wiem", "WiemImage", "Punkty"};
  // The 9 is the row count of both tables above. A new group needs a row in each of them and a
  // higher bound here.
  for (int group = 0; group < 9; ++group)
    for (int seat = 0; seat < 3; ++seat) {
      std::string name = seatNames[group];
      // The seat letter goes before "Image" where the name has it.
      std::size_t image = name.find("Image");
      // For seat A, "WiemImage" has "Image" at position 4 and becomes "WiemAImage", while
      // "LedGreen" has none and becomes "LedGreenA".
      if (image != std::string::npos) name.insert(image, 1, kSeats[seat]);
      else name += kSeats[seat];
      *seatObjects[group][seat] = &s.require(name);
    }
  Wiem2B = &s.require("Wiem2B");
  WiemB2Image = &s.require("WiemB2Image");
  LeftPersonMarker = &s.require("LeftPersonMarker");
  LeftStandMarker = &s.require("LeftStandMarker");
  RightPersonMarker = &s.require("RightPersonMarker");
  RightStandMarker = &s.require("RightStandMarker");
  TablicaImage = &s.require("TablicaImage");
  NumerRundyImage = &s.require("NumerRundyImage");
  WszystkoWTablicy = &s.require("WszystkoWTablicy");
  Instrukcja = &s.require("Instrukcja");
  Instrukcja2 = &s.require("Instrukcja2");
  MoneyForTimeText = &s.require("MoneyForTimeText");
  MoneyImage = &s.require("MoneyImage");
  Odl1 = &s.require("Odl1");
  Odl2 = &s.require("Odl2");
  // A range-for can't walk a plain char pointer, hence the std::string, which lives until the loop
  // ends.
  for (char disc : std::string(kDiscs)) {
    DyskaButtons.push_back(&s.require(std::string("Dyska") + disc + "Button"));
    DyskImages.push_back(&s.require(std::string("Dysk") + disc + "Image"));
  }
  Wykonawcy = arrayOf(s, "Wykonawcy");
  // arrayOf stops quietly at a gap, so the count is checked here. If Wykonawcy[3] is missing, only
  // three labels are found and the scene is refused now, before anything indexes the vector.
  if (Wykonawcy.size() != 6) throw LayoutError("layout " + s.source() + " needs the six labels Wykonawcy[0] .. [5]");
  spodnie = arrayOf(s, "spodnie");
  // The count has to be exact, so a fourth element is refused as well.
  if (spodnie.size() != 3) throw LayoutError("layout " + s.source() + " needs spodnie[0] .. spodnie[2]");
  // The layout counts from 1 and the vectors from 0: numer1 is FinalNumbers[0], and its button and
  // image have the same index in their own vectors.
  for (int number = 1; number <= 7; ++number) {
    FinalNumbers.push_back(&s.require("numer" + std::to_string(number)));
    FinalNumberButtons.push_back(&s.require("numer" + std::to_string(number) + "Button"));
    FinalNumberImages.push_back(&s.require("numer" + std::to_string(number) + "Image"));
  }
  WiemButton = &s.require("WiemButton");
  Wiem2Button = &s.require("Wiem2Button");
  WiemButtonImage = &s.require("WiemButtonImage");
  Wiem2ButtonImage = &s.require("Wiem2ButtonImage");
  WpisywanieDoPola = &s.require("WpisywanieDoPola");
  WpisywanieDoPola2 = &s.require("WpisywanieDoPola2");
  Bok = &s.require("Bok");
  StanowiskoFinal = &s.require("StanowiskoFinal");
  StanowiskoFinalA = &s.require("StanowiskoFinalA");
  PresonFinal = &s.require("PresonFinal");
  PersonFinal = &s.require("PersonFinal");
  PersonFinalImage = &s.require("PersonFinalImage");
  TablicaFinal = &s.require("TablicaFinal");
  TylShow = &s.require("TylShow");
  Tyl = &s.require("Tyl");
  WiemFinal = &s.require("WiemFinal");
  WpiszNazwe2 = &s.require("WpiszNazwe2");
  Reflektor = &s.require("Reflektor");
  Next = &s.require("Next");
  NextLed = &s.require("NextLed");
  WinGame = &s.require("WinGame");
  KtoWygral = &s.require("KtoWygral");
  IlePieniendzyNaKoniec = &s.require("IlePieniendzyNaKoniec");
  WygranaCzyNie = &s.require("WygranaCzyNie");
  wygranaVad = &s.require("wygranaVad");
  tablicaVad = &s.require("tablicaVad");
  OdliczanieE2 = &s.require("OdliczanieE2");
  InstrukcjaPanel = &s.require("InstrukcjaPanel");
  OdliczaniePanel = &s.require("OdliczaniePanel");
  Odliczanie = &s.require("Odliczanie");
  OdliczanieYY = &s.require("OdliczanieYY");
  Odliczanie2 = &s.require("Odliczanie2");
  OdliczanieE1 = &s.require("OdliczanieE1");
  Odpowiedz = &s.require("Odpowiedz");
  Odpowiedz2 = &s.require("Odpowiedz2");
  WpiszNazwe = &s.require("WpiszNazwe");
  FinalPoints = &s.require("FinalPoints");
  // The results are dropped on purpose. writeTexts requires these same names each time the
  // language is set, so looking them up here brings a missing one to light while the scene is
  // being built. The labels of kArrayCaptions are not checked, because arrayOf accepts none at
  // all.
  for (const auto& caption : matchtexts::kCaptions) s.require(caption.label);
  for (const char* name : {"englishTitle", "polishTitle", "englishRound", "polishRound"}) s.require(name);
}

void MainMenager::bindFields() {
  // The SessionFlags entries point at static members, which belong to the whole program and not to
  // this match.
  fields_.add("english", &SessionFlags::english);
  fields_.add("mixedSongs", &SessionFlags::mixedSongs);
  fields_.add("englishSongs", &SessionFlags::englishSongs);
  fields_.add("polishSongs", &SessionFlags::polishSongs);
  fields_.add("playWithVad", &SessionFlags::playWithVad);
  // Name and address stand side by side, so a renamed member needs both changed. The ints and the
  // bools have a list each because an initializer_list holds a single pointer type.
  for (auto [name, ref] : std::initializer_list<std::pair<const char*, int*>>{
           {"punktyA", &punktyA}, {"punktyB", &punktyB}, {"punktyC", &punktyC}, {"numerRundy", &numerRundy},
           {"partOfRound", &partOfRound}, {"playerABan", &playerABan}, {"playerBBan", &playerBBan},
           {"playerCBan", &playerCBan}, {"INTplayerA1Ban", &INTplayerA1Ban}, {"INTplayerB1Ban", &INTplayerB1Ban},
           {"INTbotC1Ban", &INTbotC1Ban}, {"INTplayerABan3", &INTplayerABan3}, {"INTplayerBBan3", &INTplayerBBan3},
           {"INTplayerCBan3", &INTplayerCBan3}, {"punktyPlayerRundaTrzecia", &punktyPlayerRundaTrzecia},
           {"punktyBotRundaTrzecia", &punktyBotRundaTrzecia},
           {"punktyPlayerA1RundaTrzecia", &punktyPlayerA1RundaTrzecia},
           {"punktyPlayerB1RundaTrzecia", &punktyPlayerB1RundaTrzecia}, {"whichPlayerFailed", &whichPlayerFailed},
           {"playerInFinal", &playerInFinal}, {"moneyForTimeInt", &moneyForTimeInt}, {"finalCoins", &finalCoins},
           {"sumaPieniendzy", &sumaPieniendzy}, {"all_players_money", &all_players_money}, {"fortuna", &fortuna},
           {"liczbaWygranych", &liczbaWygranych}, {"liczbaGier", &liczbaGier}, {"wykonawca", &wykonawca},
           {"whichCzasomierz", &whichCzasomierz}, {"badLetter", &badLetter}, {"czasWfinale", &czasWfinale},
           {"gracz", &gracz}})
    fields_.add(name, ref);
  for (auto [name, ref] : std::initializer_list<std::pair<const char*, bool*>>{
           {"dwaGracze", &dwaGracze}, {"trzejGracze", &trzejGracze}, {"rundaTrzeciaDouble", &rundaTrzeciaDouble},
           {"playerBan", &playerBan}, {"botABan", &botABan}, {"botBBan", &botBBan}, {"playerA1Ban", &playerA1Ban},
           {"playerB1Ban", &playerB1Ban}, {"botC1Ban", &botC1Ban}, {"playerABan3", &playerABan3},
           {"playerBBan3", &playerBBan3}, {"playerCBan3", &playerCBan3}, {"playerFirst", &playerFirst},
           {"ShowPkt3", &ShowPkt3}, {"goDown", &goDown}, {"goUp", &goUp}, {"nextRound", &nextRound},
           {"playSong", &playSong}, {"moneu", &moneu}, {"odpArunda", &odpArunda}, {"odpCrunda", &odpCrunda},
           {"letDo", &letDo}, {"pier", &pier}, {"clickedButton", &clickedButton}, {"botCzasMoney", &botCzasMoney},
           {"BotOdpowiada", &BotOdpowiada}, {"secondChance", &secondChance}, {"koniecCzasu", &koniecCzasu},
           {"playerGood", &playerGood}, {"green", &green}})
    fields_.add(name, ref);
  fields_.add("countLvl", &countLvl);
  fields_.add("StartTablicaPositionY", &StartTablicaPositionY);
  fields_.add("FirstPos.x", &FirstPos.x);
  fields_.add("FirstPos.y", &FirstPos.y);
  fields_.add("EndPos.x", &EndPos.x);
  fields_.add("EndPos.y", &EndPos.y);
  fields_.add("CurrentPos.x", &CurrentPos.x);
  fields_.add("CurrentPos.y", &CurrentPos.y);
  fields_.add("odpowiedzPoprawna", &odpowiedzPoprawna);
  fields_.add("odpowiedzDoSprawdzenia", &odpowiedzDoSprawdzenia);
  // The names count from 1 and the array from 0, so button[0] is registered as "button1".
  for (int i = 0; i < 7; ++i) fields_.add("button" + std::to_string(i + 1), &button[i]);
  fields_.add("songName", &songName);
  fields_.add("singerName", &singerName);
  fields_.add("kolo_piosenka_nr", &kolo_piosenka_nr);
  fields_.add("currentSong", &currentSong);
  fields_.add("allSongs", &allSongs);
  fields_.add("Wykonawcy", &Wykonawcy);
  fields_.add("spodnie", &spodnie);
  // Unlike the buttons above, these names keep the array's own index, from 0 to 5.
  for (int i = 0; i < 6; ++i) fields_.add("wykonawcyRunda" + std::to_string(i), &wykonawcyRunda[i]);
  // The carrier is not looked up until start(), so these two names refer to noCarrier for now.
  fields_.add("ps.dwaGracze", &noCarrier.dwaGracze);
  fields_.add("ps.trzeGracze", &noCarrier.trzeGracze);
}

void MainMenager::bindHandlers() {
  handle("BackToMenu", [this] { BackToMenu(); });
  handle("Restart", [this] { Restart(); });
  handle("ExitGame", [this] { ExitGame(); });
  handle("setPolishLanguage", [this] { setPolishLanguage(); });
  handle("setEnglishLanguage", [this] { setEnglishLanguage(); });
  // A call without a number shows the current round. numerRundy is read when the handler runs, not
  // when it is bound, because the lambda captures this.
  handle("ShowRoundNumber", [this](std::optional<int> runda) { ShowRoundNumber(runda.value_or(numerRundy)); });
  handle("FirstRounRandom", [this] { FirstRounRandom(); });
  handle("SecondRoundRandom", [this] { SecondRoundRandom(); });
  handle("ThirdRoundRandom", [this] { ThirdRoundRandom(); });
  handle("FourthRoundRandom", [this](std::optional<int> n) { FourthRoundRandom(n.value_or(0)); });
  handle("PlaySong", [this](std::optional<int> n) { PlaySong(n.value_or(0)); });
  // Any number but 0 becomes true, and a call without a number counts as 0, so false.
  handle("BeginThirdRound", [this](std::optional<int> youOrBot) { BeginThirdRound(youOrBot.value_or(0) != 0); });
  handle("visitVad", [this] { visitVad(); });
  handle("FirstCategoryClicked", [this] { FirstCategoryClicked(); });
  handle("SecondCategoryClicked", [this] { SecondCategoryClicked(); });
  handle("ThirdCategoryClicked", [this] { ThirdCategoryClicked(); });
  handle("FourthCategoryClicked", [this] { FourthCategoryClicked(); });
  handle("FifthCategoryClicked", [this] { FifthCategoryClicked(); });
  handle("SixthCategoryClicked", [this] { SixthCategoryClicked(); });
  handle("APlayerWiemClicked", [this] { APlayerWiemClicked(); });
  handle("BPlayerWiemClicked", [this] { BPlayerWiemClicked(); });
  handle("CPlayerWiemClicked", [this] { CPlayerWiemClicked(); });
  handle("CheckAnserw", [this] { CheckAnserw(); });
  handle("WhichBotAnswer", [this] { WhichBotAnswer(); });
  // A call without a number passes player 0, which matches no seat, so nobody gets points in
  // rounds 1 to 3. In round 4 the player is not looked at and the prize is added anyway.
  handle("Przyznajpunkty", [this](std::optional<int> player) { Przyznajpunkty(player.value_or(0), numerRundy); });
  handle("showInterstitialAd1", [this] { showInterstitialAd1(); });
  handle("showInterstitialAd2", [this] { showInterstitialAd2(); });
  handle("showInterstitialAd3", [this] { showInterstitialAd3(); });
  handle("RequestRewardedAd", [this] { RequestRewardedAd(); });
}

void MainMenager::bindRoutines() {
  // Wraps a member function without parameters in a callable that holds this. The names matter
  // outside this method: CheckPoints and CheckPointsDouble stop PlayerAnswerTime,
  // PlayerAnswerTimeDouble and TimeAfterBot by them, so a rename has to be made in both places.
  auto plain = [this](const char* name, Routine (MainMenager::*routine)()) {
    routines_.define(name, std::function<Routine()>([this, routine] { return (this->*routine)(); }));
  };
  plain("goDownSlow", &MainMenager::goDownSlow);
  plain("MoneyForTime", &MainMenager::MoneyForTime);
  plain("ButtonEnabled", &MainMenager::ButtonEnabled);
  plain("ButtonEnabled2", &MainMenager::ButtonEnabled2);
  plain("PlayerAnswerTime", &MainMenager::PlayerAnswerTime);
  plain("ClickedButtonBool", &MainMenager::ClickedButtonBool);
  plain("TimeAfterBot", &MainMenager::TimeAfterBot);
  plain("NextQuestion", &MainMenager::NextQuestion);
  plain("NextQuestionRounFour", &MainMenager::NextQuestionRounFour);
  plain("WinGameFinal", &MainMenager::WinGameFinal);
  plain("LostGameFinal", &MainMenager::LostGameFinal);
  // This routine takes a seat, so it doesn't fit the pointer type that plain accepts and is
  // defined on its own.
  routines_.define("PlayerAnswerTimeDouble",
                   std::function<Routine(int)>([this](int seat) { return PlayerAnswerTimeDouble(seat); }));
}

// ---- start -----------------------------------------------------------------

void MainMenager::start() {
  // The order of the steps matters. Ads and language come first because both kinds of game need
  // them, the carrier has to be read before the answer buttons are shown or hidden, and the scores
  // are cleared before round 1 is announced.
  PreferenceStore& prefs = services_.prefs;
  // 1
  RequestInterstitialAds1();
  RequestInterstitialAds2();
  RequestInterstitialAds3();
  RequestRewardedAd();
  // 2
  if (SessionFlags::english) setEnglishLanguage();
  else setPolishLanguage();
  // 3: the sponsor's game has a start of its own and writes no profile key
  if (SessionFlags::playWithVad) {
    // These three values are read here as well because the return below skips steps 4 to 14, and
    // with them the reading in step 9 and the raising of the game count.
    countLvl = prefs.getFloat(prefkey::lvl);
    liczbaWygranych = prefs.getInt(prefkey::WygranaMoney);
    fortuna = prefs.getInt(prefkey::Fortuna);
    GameWithVad();
    return;
  }
  // 4
  playerA1Ban = playerB1Ban = botC1Ban = false;
  playerABan3 = playerBBan3 = playerCBan3 = false;
  INTplayerA1Ban = INTplayerB1Ban = INTbotC1Ban = 0;
  whichCzasomierz = 1;
  rundaTrzeciaDouble = false;
  // 5
  if (prefs.getString(prefkey::started) == "NO") {
    // A stored "NO" was written by the branch below at an earlier start, so the total is carried
    // on.
    all_players_money = prefs.getInt(prefkey::all_earned);
  } else {
    // Any value other than "NO" counts as a first start. The total becomes 0 in the store and in
    // memory, and the next start finds "NO" and keeps what has been earned by then.
    prefs.setString(prefkey::started, "NO");
    prefs.setInt(prefkey::all_earned, 0);
    all_players_money = 0;
  }
  // 6: a match started without the menu's carrier plays one player
  Dont = services_.scenes.findByTag(kCarrierTag);
  // Given a pointer, any_cast returns null for another type instead of throwing. No carrier and a
  // carrier with a different component therefore both end at noCarrier in the next line.
  ps = Dont ? std::any_cast<PosredniSkrypt>(&Dont->component) : nullptr;
  if (!ps) ps = &noCarrier;
  // From here the two names refer to the object ps has settled on, where the constructor could
  // only name noCarrier.
  fields_.add("ps.dwaGracze", &ps->dwaGracze);
  fields_.add("ps.trzeGracze", &ps->trzeGracze);
  if (ps->trzeGracze) {
    // Three players also set dwaGracze, so code that tests only that flag takes the path for
    // several persons, as CheckPoints does when it chooses the routine to stop.
    trzejGracze = true;
    dwaGracze = true;
  } else {
    dwaGracze = ps->dwaGracze;
  }
  // 7
  if (trzejGracze) {
    // Three players must be tested first, since dwaGracze is true for them too. Two persons keep
    // the buttons of A and C, a single one keeps B. Those two branches only hide, and the
    // remaining buttons stay as the layout has them.
    WiemA->shown = WiemB->shown = WiemC->shown = true;
  } else if (dwaGracze) {
    WiemB->shown = false;
  } else {
    WiemA->shown = false;
    WiemC->shown = false;
  }
  // 8
  if (SessionFlags::mixedSongs) create_songs_list();
  else if (SessionFlags::englishSongs) create_english_songs_list();
  else if (SessionFlags::polishSongs) create_polish_songs_list();
  // 9
  numerRundy = 1;
  countLvl = prefs.getFloat(prefkey::lvl);
  liczbaWygranych = prefs.getInt(prefkey::WygranaMoney);
  fortuna = prefs.getInt(prefkey::Fortuna);
  // The match is counted when it starts, so one that is left early counts too: a stored 4 becomes
  // 5 here, in memory and in the store.
  liczbaGier = prefs.getInt(prefkey::LiczbaGier) + 1;
  prefs.setInt(prefkey::LiczbaGier, liczbaGier);
  // 10: the references were looked up when the scene loaded.
  punktyPlayerRundaTrzecia = 0;
  // 11
  StartTablicaPositionY = TablicaImage->worldPosition().y;
  // 12
  WiemA->button->enabled = WiemB->button->enabled = WiemC->button->enabled = false;
  punktyA = punktyB = punktyC = 0;
  // The labels don't follow the ints by themselves. Code that changes a score has to write the
  // label too, or leave that to a later step as Przyznajpunkty does in rounds 1 to 3.
  PunktyA->label->text = PunktyB->label->text = PunktyC->label->text = "0";
  // 13
  ShowRoundNumber(1);
  // 14
  prefs.setInt(prefkey::gra, 1);
}

// ---- texts -----------------------------------------------------------------

void MainMenager::writeTexts(bool inEnglish) {
  // Titles and round signs exist once per language and are switched by visibility, so exactly one
  // of each pair is shown. The captions further down are single labels whose text is replaced.
  scene_->require("englishTitle").shown = inEnglish;
  scene_->require("englishRound").shown = inEnglish;
  scene_->require("polishTitle").shown = !inEnglish;
  scene_->require("polishRound").shown = !inEnglish;
  for (const auto& caption : matchtexts::kArrayCaptions)
    for (SceneObject* label : arrayOf(*scene_, caption.label))
      label->label->text = inEnglish ? caption.english : caption.polish;
  // This also resets labels that the match writes to. Instrukcja, for one, goes back to its
  // opening hint whatever announcement it held.
  for (const auto& caption : matchtexts::kCaptions)
    scene_->require(caption.label).label->text = inEnglish ? caption.english : caption.polish;
}

void MainMenager::setEnglishLanguage() { writeTexts(true); }
void MainMenager::setPolishLanguage() { writeTexts(false); }

// The currency follows SessionFlags::english, not the texts on the screen: 250 gives "250 $" or
// "250 zl".
std::string MainMenager::money(int amount) const {
  return std::to_string(amount) + (SessionFlags::english ? " $" : " zl");
}

// ---- end panel buttons -------------------------------------------------------

void MainMenager::BackToMenu() { services_.scenes.load(kMenuScene); }
// Nothing is reset here, as that is the work of start() when the match scene comes up again.
void MainMenager::Restart() { services_.scenes.load(kMatchScene); }

void MainMenager::ExitGame() {
  // Closes nothing itself. The mark is stored before the address is opened, so it is kept whatever
  // the player does there.
  services_.prefs.setString(prefkey::oceniono, "tak");
  services_.openAddress("store");
}

}  // namespace quiz
