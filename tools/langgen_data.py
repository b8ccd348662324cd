# The game's texts and their translations. UI: the texts as authored in the UI packages (the
# string tables are keyed by them); CODE: texts the game's code shows.
UI = [
    "A conductor runs the gate\nand checks tickets for you", "AD", "BUS", "Bring your passengers back!",
    "CHOOSE YOUR BUS", "City Hopper", "Blue Express", "School Runner", "Eco Liner", "Royal Coach",
    "DRAG TO WALK", "DRIVE THE BUS", "Drive the bus to bring\nnew visitors to your park!", "FARE & FAIR", "FREE",
    "HIRE STAFF", "HOLD TO DRIVE", "LEVEL", "LEVEL COMPLETE!", "LEVEL FAILED", "LOCKED", "OWNED", "IN USE",
    "COMING SOON", "LOADING", "Loading...", "NEW BUS PROGRESS", "NEW BUS READY!", "NEW!", "NEXT",
    "NO VISITORS LEFT", "Nobody was on the bus!", "Not enough money", "OK", "Pass more levels to unlock",
    "REVIVE", "REVIVE?", "TRY AGAIN", "UNLOCK", "USE", "Unlock this bus?", "Well driven!",
    "[color=#8d99ae]No thanks[/color]", "advertisement", "release to stop",
]
CODE = [
    "Watch to the end for your reward", "Sponsored", "Reward in {0}", "Closes in {0}", "Revive your bus",
    "Unlock a new bus", "Hire a helper", "More visitors", "Bonus reward", "A short break", "测试",
    "AUTOPILOT {0}s",
]

T = {}

T["zh_CN"] = [
    "检票员看守大门\n替你检票", "广告", "巴士", "把乘客带回来！", "选择你的巴士", "城市跳跳", "蓝色快线", "校车跑手", "环保巴士", "皇家马车",
    "拖动行走", "驾驶巴士", "开着巴士把新游客\n带到你的乐园！", "FARE & FAIR", "免费", "雇佣员工", "按住驾驶", "关卡", "关卡完成！",
    "关卡失败", "未解锁", "已拥有", "使用中", "即将推出", "加载中", "加载中...", "新巴士进度", "新巴士已就绪！", "新！", "下一步",
    "没有游客了", "车上一个人都没有！", "钱不够", "好", "通过更多关卡来解锁", "复活", "复活？", "再试一次", "解锁", "使用", "解锁这辆巴士？",
    "开得漂亮！", "[color=#8d99ae]不用了[/color]", "广告", "松开停车",
] + ["看完即可获得奖励", "赞助内容", "{0} 秒后领奖", "{0} 秒后关闭", "复活你的巴士", "解锁新巴士", "雇一名帮手", "更多游客", "额外奖励", "稍作休息", "测试", "自动驾驶 {0} 秒"]

T["zh_TW"] = [
    "剪票員看守大門\n替你驗票", "廣告", "巴士", "把乘客帶回來！", "選擇你的巴士", "城市跳跳", "藍色快線", "校車跑手", "環保巴士", "皇家馬車",
    "拖曳行走", "駕駛巴士", "開著巴士把新遊客\n帶到你的樂園！", "FARE & FAIR", "免費", "僱用員工", "按住駕駛", "關卡", "關卡完成！",
    "關卡失敗", "未解鎖", "已擁有", "使用中", "即將推出", "載入中", "載入中...", "新巴士進度", "新巴士已就緒！", "新！", "下一步",
    "沒有遊客了", "車上一個人都沒有！", "錢不夠", "好", "通過更多關卡來解鎖", "復活", "復活？", "再試一次", "解鎖", "使用", "解鎖這輛巴士？",
    "開得漂亮！", "[color=#8d99ae]不用了[/color]", "廣告", "放開停車",
] + ["看完即可獲得獎勵", "贊助內容", "{0} 秒後領獎", "{0} 秒後關閉", "復活你的巴士", "解鎖新巴士", "僱一名幫手", "更多遊客", "額外獎勵", "稍作休息", "測試", "自動駕駛 {0} 秒"]

T["ja"] = [
    "係員がゲートを守り\nチケットを確認します", "広告", "バス", "乗客を取り戻そう！", "バスを選ぼう", "シティホッパー", "ブルーエクスプレス", "スクールランナー", "エコライナー", "ロイヤルコーチ",
    "ドラッグで歩く", "バスを運転", "バスを運転して\n新しいお客さんをパークへ！", "FARE & FAIR", "無料", "スタッフを雇う", "長押しで運転", "レベル", "レベルクリア！",
    "レベル失敗", "ロック中", "所持済み", "使用中", "近日公開", "読み込み中", "読み込み中...", "新しいバスの進行度", "新しいバスの準備完了！", "NEW!", "次へ",
    "お客さんがいません", "バスに誰も乗っていない！", "お金が足りません", "OK", "レベルをクリアして解放", "復活", "復活する？", "もう一度", "解放", "使う", "このバスを解放する？",
    "ナイスドライブ！", "[color=#8d99ae]いいえ、結構です[/color]", "広告", "離すと停車",
] + ["最後まで見て報酬をゲット", "スポンサー", "あと{0}秒で報酬", "あと{0}秒で閉じます", "バスを復活", "新しいバスを解放", "助っ人を雇う", "もっとお客さんを", "ボーナス報酬", "ひと休み", "テスト", "自動運転 {0}秒"]

T["ko"] = [
    "차장이 입구를 지키며\n표를 검사해 줘요", "광고", "버스", "승객을 되찾으세요!", "버스를 고르세요", "시티 호퍼", "블루 익스프레스", "스쿨 러너", "에코 라이너", "로열 코치",
    "드래그해서 걷기", "버스 운전하기", "버스를 운전해서\n공원에 새 손님을 데려오세요!", "FARE & FAIR", "무료", "직원 고용", "눌러서 운전", "레벨", "레벨 완료!",
    "레벨 실패", "잠김", "보유 중", "사용 중", "곧 출시", "불러오는 중", "불러오는 중...", "새 버스 진행도", "새 버스 준비 완료!", "NEW!", "다음",
    "남은 손님이 없어요", "버스에 아무도 없었어요!", "돈이 부족해요", "확인", "레벨을 더 깨서 잠금 해제", "부활", "부활할까요?", "다시 하기", "잠금 해제", "사용", "이 버스를 잠금 해제할까요?",
    "멋진 운전이에요!", "[color=#8d99ae]괜찮아요[/color]", "광고", "손을 떼면 정지",
] + ["끝까지 보고 보상을 받으세요", "스폰서", "{0}초 후 보상", "{0}초 후 닫힘", "버스 부활", "새 버스 잠금 해제", "도우미 고용", "손님 더 받기", "보너스 보상", "잠깐 휴식", "테스트", "자동 운전 {0}초"]

T["ru"] = [
    "Кондуктор стоит у входа\nи проверяет билеты", "РЕКЛАМА", "АВТОБУС", "Верни своих пассажиров!", "ВЫБЕРИ АВТОБУС", "Городской прыгун", "Синий экспресс", "Школьный бегун", "Эко-лайнер", "Королевский экипаж",
    "ТЯНИ, ЧТОБЫ ИДТИ", "ЗА РУЛЬ АВТОБУСА", "Веди автобус и привози\nв парк новых гостей!", "FARE & FAIR", "БЕСПЛАТНО", "НАНЯТЬ ПЕРСОНАЛ", "ДЕРЖИ, ЧТОБЫ ЕХАТЬ", "УРОВЕНЬ", "УРОВЕНЬ ПРОЙДЕН!",
    "УРОВЕНЬ ПРОВАЛЕН", "ЗАКРЫТО", "ЕСТЬ", "В ДЕЛЕ", "СКОРО", "ЗАГРУЗКА", "Загрузка...", "НОВЫЙ АВТОБУС", "НОВЫЙ АВТОБУС ГОТОВ!", "НОВОЕ!", "ДАЛЕЕ",
    "ГОСТЕЙ НЕ ОСТАЛОСЬ", "В автобусе никого не было!", "Не хватает денег", "ОК", "Пройди больше уровней, чтобы открыть", "ОЖИВИТЬ", "ОЖИВИТЬ?", "ЕЩЁ РАЗ", "ОТКРЫТЬ", "ВЫБРАТЬ", "Открыть этот автобус?",
    "Отличная езда!", "[color=#8d99ae]Нет, спасибо[/color]", "реклама", "отпусти, чтобы встать",
] + ["Досмотри до конца и получи награду", "Реклама", "Награда через {0}", "Закроется через {0}", "Оживи свой автобус", "Открой новый автобус", "Найми помощника", "Больше гостей", "Бонусная награда", "Небольшой перерыв", "Тест", "АВТОПИЛОТ {0} с"]

T["uk"] = [
    "Кондуктор стоїть біля входу\nі перевіряє квитки", "РЕКЛАМА", "АВТОБУС", "Поверни своїх пасажирів!", "ОБЕРИ АВТОБУС", "Міський стрибунець", "Синій експрес", "Шкільний бігун", "Еко-лайнер", "Королівська карета",
    "ТЯГНИ, ЩОБ ІТИ", "КЕРУЙ АВТОБУСОМ", "Керуй автобусом і привозь\nдо парку нових гостей!", "FARE & FAIR", "БЕЗКОШТОВНО", "НАЙНЯТИ ПЕРСОНАЛ", "ТРИМАЙ, ЩОБ ЇХАТИ", "РІВЕНЬ", "РІВЕНЬ ПРОЙДЕНО!",
    "РІВЕНЬ ПРОВАЛЕНО", "ЗАКРИТО", "Є", "У ЗАПРЯЗІ", "НЕЗАБАРОМ", "ЗАВАНТАЖЕННЯ", "Завантаження...", "НОВИЙ АВТОБУС", "НОВИЙ АВТОБУС ГОТОВИЙ!", "НОВЕ!", "ДАЛІ",
    "ГОСТЕЙ НЕ ЛИШИЛОСЯ", "В автобусі нікого не було!", "Бракує грошей", "ГАРАЗД", "Пройди більше рівнів, щоб відкрити", "ОЖИВИТИ", "ОЖИВИТИ?", "ЩЕ РАЗ", "ВІДКРИТИ", "ОБРАТИ", "Відкрити цей автобус?",
    "Чудова їзда!", "[color=#8d99ae]Ні, дякую[/color]", "реклама", "відпусти, щоб стати",
] + ["Додивись до кінця й отримай нагороду", "Реклама", "Нагорода через {0}", "Закриється через {0}", "Оживи свій автобус", "Відкрий новий автобус", "Найми помічника", "Більше гостей", "Бонусна нагорода", "Коротка перерва", "Тест", "АВТОПІЛОТ {0} с"]

T["de"] = [
    "Ein Schaffner hütet das Tor\nund prüft die Tickets für dich", "WERBUNG", "BUS", "Hol deine Fahrgäste zurück!", "WÄHLE DEINEN BUS", "Stadtflitzer", "Blauer Express", "Schulflitzer", "Öko-Liner", "Königskutsche",
    "ZIEHEN ZUM GEHEN", "BUS FAHREN", "Fahr den Bus und bring\nneue Besucher in deinen Park!", "FARE & FAIR", "GRATIS", "PERSONAL EINSTELLEN", "HALTEN ZUM FAHREN", "LEVEL", "LEVEL GESCHAFFT!",
    "LEVEL VERLOREN", "GESPERRT", "IM BESITZ", "IN NUTZUNG", "BALD", "LÄDT", "Lädt...", "FORTSCHRITT NEUER BUS", "NEUER BUS BEREIT!", "NEU!", "WEITER",
    "KEINE BESUCHER MEHR", "Niemand war im Bus!", "Nicht genug Geld", "OK", "Schaffe mehr Level zum Freischalten", "WIEDERBELEBEN", "WIEDERBELEBEN?", "NOCHMAL", "FREISCHALTEN", "NUTZEN", "Diesen Bus freischalten?",
    "Gut gefahren!", "[color=#8d99ae]Nein, danke[/color]", "Werbung", "loslassen zum Halten",
] + ["Schau bis zum Ende für deine Belohnung", "Gesponsert", "Belohnung in {0}", "Schließt in {0}", "Belebe deinen Bus wieder", "Schalte einen neuen Bus frei", "Stell einen Helfer ein", "Mehr Besucher", "Bonusbelohnung", "Eine kurze Pause", "Test", "AUTOPILOT {0} s"]

T["fr"] = [
    "Un contrôleur garde l'entrée\net vérifie les billets", "PUB", "BUS", "Ramène tes passagers !", "CHOISIS TON BUS", "Saute-Ville", "Express Bleu", "Coureur Scolaire", "Éco-Liner", "Carrosse Royal",
    "GLISSE POUR MARCHER", "CONDUIRE LE BUS", "Conduis le bus pour amener\nde nouveaux visiteurs au parc !", "FARE & FAIR", "GRATUIT", "EMBAUCHER", "MAINTIENS POUR ROULER", "NIVEAU", "NIVEAU RÉUSSI !",
    "NIVEAU ÉCHOUÉ", "VERROUILLÉ", "OBTENU", "EN SERVICE", "BIENTÔT", "CHARGEMENT", "Chargement...", "PROGRÈS DU NOUVEAU BUS", "NOUVEAU BUS PRÊT !", "NOUVEAU !", "SUIVANT",
    "PLUS DE VISITEURS", "Personne n'était dans le bus !", "Pas assez d'argent", "OK", "Passe plus de niveaux pour débloquer", "REVIVRE", "REVIVRE ?", "RÉESSAYER", "DÉBLOQUER", "CHOISIR", "Débloquer ce bus ?",
    "Bien conduit !", "[color=#8d99ae]Non merci[/color]", "publicité", "relâche pour t'arrêter",
] + ["Regarde jusqu'au bout pour ta récompense", "Sponsorisé", "Récompense dans {0}", "Fermeture dans {0}", "Ranime ton bus", "Débloque un nouveau bus", "Embauche un assistant", "Plus de visiteurs", "Récompense bonus", "Une petite pause", "Test", "PILOTE AUTO {0} s"]

T["es"] = [
    "Un revisor vigila la entrada\ny revisa los billetes", "ANUNCIO", "BUS", "¡Recupera a tus pasajeros!", "ELIGE TU AUTOBÚS", "Saltaciudades", "Expreso Azul", "Corredor Escolar", "Eco Liner", "Carroza Real",
    "ARRASTRA PARA CAMINAR", "CONDUCIR EL BUS", "¡Conduce el autobús para traer\nnuevos visitantes a tu parque!", "FARE & FAIR", "GRATIS", "CONTRATAR PERSONAL", "MANTÉN PARA CONDUCIR", "NIVEL", "¡NIVEL SUPERADO!",
    "NIVEL FALLIDO", "BLOQUEADO", "TUYO", "EN USO", "PRÓXIMAMENTE", "CARGANDO", "Cargando...", "PROGRESO DEL NUEVO BUS", "¡NUEVO BUS LISTO!", "¡NUEVO!", "SIGUIENTE",
    "NO QUEDAN VISITANTES", "¡No había nadie en el autobús!", "No tienes suficiente dinero", "VALE", "Supera más niveles para desbloquear", "REVIVIR", "¿REVIVIR?", "REINTENTAR", "DESBLOQUEAR", "USAR", "¿Desbloquear este autobús?",
    "¡Bien conducido!", "[color=#8d99ae]No, gracias[/color]", "publicidad", "suelta para parar",
] + ["Mira hasta el final para tu recompensa", "Patrocinado", "Recompensa en {0}", "Se cierra en {0}", "Revive tu autobús", "Desbloquea un autobús nuevo", "Contrata un ayudante", "Más visitantes", "Recompensa extra", "Un breve descanso", "Prueba", "PILOTO AUTOMÁTICO {0} s"]

T["pt"] = [
    "Um cobrador cuida da entrada\ne confere os bilhetes", "ANÚNCIO", "ÔNIBUS", "Traga seus passageiros de volta!", "ESCOLHA SEU ÔNIBUS", "Pula-Cidade", "Expresso Azul", "Corredor Escolar", "Eco Liner", "Carruagem Real",
    "ARRASTE PARA ANDAR", "DIRIGIR O ÔNIBUS", "Dirija o ônibus para trazer\nnovos visitantes ao seu parque!", "FARE & FAIR", "GRÁTIS", "CONTRATAR EQUIPE", "SEGURE PARA DIRIGIR", "NÍVEL", "NÍVEL CONCLUÍDO!",
    "NÍVEL FALHOU", "BLOQUEADO", "SEU", "EM USO", "EM BREVE", "CARREGANDO", "Carregando...", "PROGRESSO DO NOVO ÔNIBUS", "NOVO ÔNIBUS PRONTO!", "NOVO!", "PRÓXIMO",
    "SEM VISITANTES", "Ninguém estava no ônibus!", "Dinheiro insuficiente", "OK", "Passe mais níveis para desbloquear", "REVIVER", "REVIVER?", "TENTAR DE NOVO", "DESBLOQUEAR", "USAR", "Desbloquear este ônibus?",
    "Bem dirigido!", "[color=#8d99ae]Não, obrigado[/color]", "publicidade", "solte para parar",
] + ["Assista até o fim para ganhar a recompensa", "Patrocinado", "Recompensa em {0}", "Fecha em {0}", "Reviva seu ônibus", "Desbloqueie um ônibus novo", "Contrate um ajudante", "Mais visitantes", "Recompensa bônus", "Uma pausa rápida", "Teste", "PILOTO AUTOMÁTICO {0} s"]

T["it"] = [
    "Un controllore sorveglia l'ingresso\ne controlla i biglietti", "PUBBLICITÀ", "BUS", "Riporta indietro i passeggeri!", "SCEGLI IL TUO BUS", "Saltacittà", "Espresso Blu", "Corridore Scolastico", "Eco Liner", "Carrozza Reale",
    "TRASCINA PER CAMMINARE", "GUIDA IL BUS", "Guida il bus per portare\nnuovi visitatori al tuo parco!", "FARE & FAIR", "GRATIS", "ASSUMI PERSONALE", "TIENI PREMUTO PER GUIDARE", "LIVELLO", "LIVELLO COMPLETATO!",
    "LIVELLO FALLITO", "BLOCCATO", "TUO", "IN USO", "IN ARRIVO", "CARICAMENTO", "Caricamento...", "PROGRESSO NUOVO BUS", "NUOVO BUS PRONTO!", "NUOVO!", "AVANTI",
    "NESSUN VISITATORE", "Non c'era nessuno sul bus!", "Soldi insufficienti", "OK", "Supera altri livelli per sbloccare", "RIANIMA", "RIANIMARE?", "RIPROVA", "SBLOCCA", "USA", "Sbloccare questo bus?",
    "Ben guidato!", "[color=#8d99ae]No, grazie[/color]", "pubblicità", "rilascia per fermarti",
] + ["Guarda fino alla fine per il premio", "Sponsorizzato", "Premio tra {0}", "Si chiude tra {0}", "Rianima il tuo bus", "Sblocca un nuovo bus", "Assumi un aiutante", "Più visitatori", "Premio bonus", "Una breve pausa", "Prova", "PILOTA AUTOMATICO {0} s"]

T["nl"] = [
    "Een conducteur bewaakt de poort\nen controleert de kaartjes", "RECLAME", "BUS", "Haal je passagiers terug!", "KIES JE BUS", "Stadshopper", "Blauwe Express", "Schoolrenner", "Eco Liner", "Koninklijke Koets",
    "SLEEP OM TE LOPEN", "RIJ DE BUS", "Rij de bus om nieuwe\nbezoekers naar je park te brengen!", "FARE & FAIR", "GRATIS", "PERSONEEL AANNEMEN", "HOUD VAST OM TE RIJDEN", "LEVEL", "LEVEL GEHAALD!",
    "LEVEL MISLUKT", "VERGRENDELD", "IN BEZIT", "IN GEBRUIK", "BINNENKORT", "LADEN", "Laden...", "VOORTGANG NIEUWE BUS", "NIEUWE BUS KLAAR!", "NIEUW!", "VOLGENDE",
    "GEEN BEZOEKERS MEER", "Er zat niemand in de bus!", "Niet genoeg geld", "OKÉ", "Haal meer levels om te ontgrendelen", "HERLEVEN", "HERLEVEN?", "OPNIEUW", "ONTGRENDELEN", "GEBRUIKEN", "Deze bus ontgrendelen?",
    "Goed gereden!", "[color=#8d99ae]Nee, bedankt[/color]", "advertentie", "loslaten om te stoppen",
] + ["Kijk tot het einde voor je beloning", "Gesponsord", "Beloning over {0}", "Sluit over {0}", "Laat je bus herleven", "Ontgrendel een nieuwe bus", "Neem een helper aan", "Meer bezoekers", "Bonusbeloning", "Een korte pauze", "Test", "AUTOMATISCHE PILOOT {0} s"]

T["pl"] = [
    "Konduktor pilnuje bramy\ni sprawdza bilety za ciebie", "REKLAMA", "AUTOBUS", "Odzyskaj swoich pasażerów!", "WYBIERZ AUTOBUS", "Miejski Skoczek", "Niebieski Ekspres", "Szkolny Biegacz", "Eko Liner", "Królewska Kareta",
    "PRZECIĄGNIJ, BY IŚĆ", "PROWADŹ AUTOBUS", "Prowadź autobus i przywoź\nnowych gości do parku!", "FARE & FAIR", "ZA DARMO", "ZATRUDNIJ PERSONEL", "PRZYTRZYMAJ, BY JECHAĆ", "POZIOM", "POZIOM UKOŃCZONY!",
    "POZIOM NIEUDANY", "ZABLOKOWANY", "POSIADANY", "W UŻYCIU", "WKRÓTCE", "ŁADOWANIE", "Ładowanie...", "POSTĘP NOWEGO AUTOBUSU", "NOWY AUTOBUS GOTOWY!", "NOWOŚĆ!", "DALEJ",
    "BRAK GOŚCI", "W autobusie nikogo nie było!", "Za mało pieniędzy", "OK", "Przejdź więcej poziomów, by odblokować", "WSKRZEŚ", "WSKRZESIĆ?", "JESZCZE RAZ", "ODBLOKUJ", "UŻYJ", "Odblokować ten autobus?",
    "Świetna jazda!", "[color=#8d99ae]Nie, dziękuję[/color]", "reklama", "puść, by stanąć",
] + ["Obejrzyj do końca, by dostać nagrodę", "Sponsorowane", "Nagroda za {0}", "Zamknie się za {0}", "Wskrześ swój autobus", "Odblokuj nowy autobus", "Zatrudnij pomocnika", "Więcej gości", "Dodatkowa nagroda", "Krótka przerwa", "Test", "AUTOPILOT {0} s"]

T["tr"] = [
    "Bir kondüktör kapıyı bekler\nve biletleri kontrol eder", "REKLAM", "OTOBÜS", "Yolcularını geri getir!", "OTOBÜSÜNÜ SEÇ", "Şehir Zıpzıpı", "Mavi Ekspres", "Okul Koşucusu", "Eko Liner", "Kraliyet Arabası",
    "YÜRÜMEK İÇİN SÜRÜKLE", "OTOBÜSÜ SÜR", "Parkına yeni ziyaretçiler\ngetirmek için otobüsü sür!", "FARE & FAIR", "ÜCRETSİZ", "PERSONEL TUT", "SÜRMEK İÇİN BASILI TUT", "SEVİYE", "SEVİYE TAMAM!",
    "SEVİYE BAŞARISIZ", "KİLİTLİ", "SENİN", "KULLANIMDA", "YAKINDA", "YÜKLENİYOR", "Yükleniyor...", "YENİ OTOBÜS İLERLEMESİ", "YENİ OTOBÜS HAZIR!", "YENİ!", "İLERİ",
    "ZİYARETÇİ KALMADI", "Otobüste kimse yoktu!", "Yeterli para yok", "TAMAM", "Açmak için daha çok seviye geç", "CANLAN", "CANLANSIN MI?", "TEKRAR DENE", "KİLİDİ AÇ", "KULLAN", "Bu otobüsün kilidi açılsın mı?",
    "Harika sürüş!", "[color=#8d99ae]Hayır, teşekkürler[/color]", "reklam", "durmak için bırak",
] + ["Ödül için sonuna kadar izle", "Sponsorlu", "Ödüle {0}", "{0} içinde kapanır", "Otobüsünü canlandır", "Yeni bir otobüs aç", "Bir yardımcı tut", "Daha çok ziyaretçi", "Bonus ödül", "Kısa bir mola", "Test", "OTOPİLOT {0} sn"]

T["id"] = [
    "Kondektur menjaga gerbang\ndan memeriksa tiket untukmu", "IKLAN", "BUS", "Bawa kembali penumpangmu!", "PILIH BUSMU", "Penjelajah Kota", "Ekspres Biru", "Pelari Sekolah", "Eco Liner", "Kereta Kerajaan",
    "SERET UNTUK BERJALAN", "KEMUDIKAN BUS", "Kemudikan bus untuk membawa\npengunjung baru ke taman!", "FARE & FAIR", "GRATIS", "REKRUT STAF", "TAHAN UNTUK MENGEMUDI", "LEVEL", "LEVEL SELESAI!",
    "LEVEL GAGAL", "TERKUNCI", "DIMILIKI", "DIPAKAI", "SEGERA HADIR", "MEMUAT", "Memuat...", "KEMAJUAN BUS BARU", "BUS BARU SIAP!", "BARU!", "LANJUT",
    "PENGUNJUNG HABIS", "Tidak ada siapa pun di bus!", "Uang tidak cukup", "OKE", "Selesaikan lebih banyak level untuk membuka", "HIDUPKAN", "HIDUPKAN LAGI?", "COBA LAGI", "BUKA", "PAKAI", "Buka bus ini?",
    "Menyetir yang hebat!", "[color=#8d99ae]Tidak, terima kasih[/color]", "iklan", "lepas untuk berhenti",
] + ["Tonton sampai habis untuk hadiahmu", "Bersponsor", "Hadiah dalam {0}", "Tutup dalam {0}", "Hidupkan lagi busmu", "Buka bus baru", "Rekrut seorang pembantu", "Lebih banyak pengunjung", "Hadiah bonus", "Istirahat sejenak", "Tes", "AUTOPILOT {0} dtk"]

T["ms"] = [
    "Konduktor menjaga pintu masuk\ndan memeriksa tiket untuk anda", "IKLAN", "BAS", "Bawa balik penumpang anda!", "PILIH BAS ANDA", "Peloncat Bandar", "Ekspres Biru", "Pelari Sekolah", "Eco Liner", "Kereta Diraja",
    "SERET UNTUK BERJALAN", "PANDU BAS", "Pandu bas untuk membawa\npelawat baharu ke taman anda!", "FARE & FAIR", "PERCUMA", "AMBIL PEKERJA", "TEKAN UNTUK MEMANDU", "TAHAP", "TAHAP SELESAI!",
    "TAHAP GAGAL", "TERKUNCI", "DIMILIKI", "DIGUNAKAN", "AKAN DATANG", "MEMUATKAN", "Memuatkan...", "KEMAJUAN BAS BAHARU", "BAS BAHARU SEDIA!", "BAHARU!", "SETERUSNYA",
    "TIADA PELAWAT LAGI", "Tiada sesiapa dalam bas!", "Wang tidak mencukupi", "OKEY", "Lepasi lebih banyak tahap untuk membuka", "HIDUPKAN", "HIDUPKAN SEMULA?", "CUBA LAGI", "BUKA KUNCI", "GUNA", "Buka kunci bas ini?",
    "Pemanduan yang hebat!", "[color=#8d99ae]Tidak, terima kasih[/color]", "iklan", "lepaskan untuk berhenti",
] + ["Tonton hingga habis untuk ganjaran anda", "Ditaja", "Ganjaran dalam {0}", "Tutup dalam {0}", "Hidupkan semula bas anda", "Buka kunci bas baharu", "Ambil seorang pembantu", "Lebih ramai pelawat", "Ganjaran bonus", "Rehat sebentar", "Ujian", "AUTOPANDU {0} saat"]

T["vi"] = [
    "Một soát vé trông cổng\nvà kiểm tra vé giúp bạn", "QUẢNG CÁO", "XE BUÝT", "Đưa hành khách trở lại!", "CHỌN XE BUÝT", "Xe Nhảy Phố", "Tốc Hành Xanh", "Xe Đưa Đón Học Sinh", "Xe Xanh Sạch", "Xe Hoàng Gia",
    "KÉO ĐỂ ĐI", "LÁI XE BUÝT", "Lái xe buýt để đưa\nkhách mới đến công viên!", "FARE & FAIR", "MIỄN PHÍ", "THUÊ NHÂN VIÊN", "GIỮ ĐỂ LÁI", "MÀN", "HOÀN THÀNH MÀN!",
    "THẤT BẠI", "ĐÃ KHÓA", "ĐÃ SỞ HỮU", "ĐANG DÙNG", "SẮP RA MẮT", "ĐANG TẢI", "Đang tải...", "TIẾN ĐỘ XE MỚI", "XE MỚI ĐÃ SẴN SÀNG!", "MỚI!", "TIẾP",
    "HẾT KHÁCH THAM QUAN", "Không có ai trên xe!", "Không đủ tiền", "ĐỒNG Ý", "Vượt thêm màn để mở khóa", "HỒI SINH", "HỒI SINH?", "THỬ LẠI", "MỞ KHÓA", "DÙNG", "Mở khóa xe buýt này?",
    "Lái giỏi lắm!", "[color=#8d99ae]Không, cảm ơn[/color]", "quảng cáo", "thả ra để dừng",
] + ["Xem đến hết để nhận thưởng", "Được tài trợ", "Nhận thưởng sau {0}", "Đóng sau {0}", "Hồi sinh xe buýt", "Mở khóa xe buýt mới", "Thuê một người giúp", "Thêm khách tham quan", "Phần thưởng thêm", "Nghỉ một chút", "Thử nghiệm", "TỰ LÁI {0} giây"]

T["th"] = [
    "พนักงานตรวจตั๋วเฝ้าประตู\nและตรวจตั๋วให้คุณ", "โฆษณา", "รถบัส", "พาผู้โดยสารกลับมา!", "เลือกรถบัสของคุณ", "ซิตี้ฮอปเปอร์", "บลูเอกซ์เพรส", "รถรับส่งนักเรียน", "อีโคไลเนอร์", "รอยัลโค้ช",
    "ลากเพื่อเดิน", "ขับรถบัส", "ขับรถบัสเพื่อพา\nผู้มาเยือนใหม่มาที่สวนสนุก!", "FARE & FAIR", "ฟรี", "จ้างพนักงาน", "กดค้างเพื่อขับ", "ด่าน", "ผ่านด่านแล้ว!",
    "ไม่ผ่านด่าน", "ล็อกอยู่", "มีแล้ว", "กำลังใช้", "เร็ว ๆ นี้", "กำลังโหลด", "กำลังโหลด...", "ความคืบหน้ารถบัสใหม่", "รถบัสใหม่พร้อมแล้ว!", "ใหม่!", "ถัดไป",
    "ไม่มีผู้มาเยือนเหลือ", "ไม่มีใครอยู่บนรถเลย!", "เงินไม่พอ", "ตกลง", "ผ่านด่านเพิ่มเพื่อปลดล็อก", "ฟื้นคืน", "ฟื้นคืนไหม?", "ลองอีกครั้ง", "ปลดล็อก", "ใช้", "ปลดล็อกรถบัสคันนี้ไหม?",
    "ขับเก่งมาก!", "[color=#8d99ae]ไม่เป็นไร[/color]", "โฆษณา", "ปล่อยเพื่อหยุด",
] + ["ดูจนจบเพื่อรับรางวัล", "ได้รับการสนับสนุน", "รับรางวัลใน {0}", "ปิดใน {0}", "ฟื้นคืนรถบัสของคุณ", "ปลดล็อกรถบัสใหม่", "จ้างผู้ช่วย", "ผู้มาเยือนเพิ่ม", "รางวัลโบนัส", "พักสักครู่", "ทดสอบ", "ขับอัตโนมัติ {0} วิ"]

T["ar"] = [
    "محصّل يحرس البوابة\nويفحص التذاكر عنك", "إعلان", "حافلة", "أعِد ركابك!", "اختر حافلتك", "قافزة المدينة", "السريع الأزرق", "عدّاءة المدرسة", "الحافلة البيئية", "العربة الملكية",
    "اسحب للمشي", "قُد الحافلة", "قُد الحافلة لتجلب\nزوارًا جددًا إلى حديقتك!", "FARE & FAIR", "مجانًا", "وظّف عاملين", "اضغط مطولًا للقيادة", "المستوى", "اكتمل المستوى!",
    "فشل المستوى", "مقفل", "مملوك", "قيد الاستخدام", "قريبًا", "جارٍ التحميل", "جارٍ التحميل...", "تقدم الحافلة الجديدة", "الحافلة الجديدة جاهزة!", "جديد!", "التالي",
    "لم يبقَ زوار", "لم يكن أحد في الحافلة!", "المال لا يكفي", "حسنًا", "اجتز مستويات أكثر لفتح القفل", "إحياء", "إحياء؟", "حاول مجددًا", "افتح", "استخدم", "فتح هذه الحافلة؟",
    "قيادة رائعة!", "[color=#8d99ae]لا، شكرًا[/color]", "إعلان", "اترك للتوقف",
] + ["شاهد حتى النهاية لتحصل على مكافأتك", "برعاية", "المكافأة بعد {0}", "يُغلق بعد {0}", "أحيِ حافلتك", "افتح حافلة جديدة", "وظّف مساعدًا", "زوار أكثر", "مكافأة إضافية", "استراحة قصيرة", "اختبار", "قيادة آلية {0} ث"]

# Game-code texts added since, each with its translations; they go to the end of CODE and of every
# language's list above.
MORE_CODE = {
    "Progress can't be saved: {0}": {
        "zh_CN": "无法保存进度：{0}", "zh_TW": "無法儲存進度：{0}", "ja": "進行状況を保存できません：{0}",
        "ko": "진행 상황을 저장할 수 없어요: {0}", "ru": "Не удаётся сохранить прогресс: {0}",
        "uk": "Не вдається зберегти прогрес: {0}", "de": "Fortschritt kann nicht gespeichert werden: {0}",
        "fr": "Impossible d'enregistrer la progression : {0}", "es": "No se puede guardar el progreso: {0}",
        "pt": "Não é possível salvar o progresso: {0}", "it": "Impossibile salvare i progressi: {0}",
        "nl": "Voortgang kan niet worden opgeslagen: {0}", "pl": "Nie można zapisać postępu: {0}",
        "tr": "İlerleme kaydedilemiyor: {0}", "id": "Progres tidak dapat disimpan: {0}",
        "ms": "Kemajuan tidak dapat disimpan: {0}", "vi": "Không thể lưu tiến trình: {0}",
        "th": "ไม่สามารถบันทึกความคืบหน้าได้: {0}", "ar": "تعذّر حفظ التقدم: {0}",
    },
    "Enjoying the ride? Rate us in the store!": {
        "zh_CN": "玩得开心吗？去商店给我们评分吧！", "zh_TW": "玩得開心嗎？去商店幫我們評分吧！",
        "ja": "楽しんでいますか？ストアで評価してね！", "ko": "즐거우신가요? 스토어에서 평가해 주세요!",
        "ru": "Нравится поездка? Оцени нас в магазине!", "uk": "Подобається поїздка? Оціни нас у магазині!",
        "de": "Gefällt dir die Fahrt? Bewerte uns im Store!", "fr": "Tu aimes la balade ? Note-nous sur le store !",
        "es": "¿Te gusta el viaje? ¡Valóranos en la tienda!", "pt": "Curtindo a viagem? Avalie-nos na loja!",
        "it": "Ti piace il viaggio? Valutaci nello store!", "nl": "Geniet je van de rit? Beoordeel ons in de store!",
        "pl": "Podoba ci się jazda? Oceń nas w sklepie!", "tr": "Yolculuğu sevdin mi? Bizi mağazada değerlendir!",
        "id": "Suka perjalanannya? Beri kami nilai di toko!", "ms": "Seronok menaiki bas? Beri kami penilaian di kedai!",
        "vi": "Bạn thích chuyến đi chứ? Hãy đánh giá chúng tôi trên cửa hàng!",
        "th": "สนุกกับการเดินทางไหม? ให้คะแนนเราในสโตร์เลย!", "ar": "هل تستمتع بالرحلة؟ قيّمنا في المتجر!",
    },
    "The game can't start: its files are damaged": {
        "zh_CN": "游戏无法启动：游戏文件已损坏", "zh_TW": "遊戲無法啟動：遊戲檔案已損壞",
        "ja": "ゲームを開始できません：ファイルが破損しています", "ko": "게임을 시작할 수 없어요: 파일이 손상되었어요",
        "ru": "Игра не может запуститься: её файлы повреждены", "uk": "Гра не може запуститися: її файли пошкоджено",
        "de": "Das Spiel kann nicht starten: seine Dateien sind beschädigt",
        "fr": "Le jeu ne peut pas démarrer : ses fichiers sont endommagés",
        "es": "El juego no puede iniciarse: sus archivos están dañados",
        "pt": "O jogo não pode iniciar: seus arquivos estão danificados",
        "it": "Il gioco non può avviarsi: i suoi file sono danneggiati",
        "nl": "Het spel kan niet starten: de bestanden zijn beschadigd",
        "pl": "Gra nie może się uruchomić: jej pliki są uszkodzone", "tr": "Oyun başlatılamıyor: dosyaları bozuk",
        "id": "Game tidak dapat dimulai: file-nya rusak", "ms": "Permainan tidak dapat dimulakan: failnya rosak",
        "vi": "Không thể khởi động trò chơi: tệp bị hỏng", "th": "ไม่สามารถเริ่มเกมได้: ไฟล์เสียหาย",
        "ar": "تعذّر بدء اللعبة: ملفاتها تالفة",
    },
}
CODE += list(MORE_CODE)
for _code in T:
    T[_code] += [MORE_CODE[_key][_code] for _key in MORE_CODE]
